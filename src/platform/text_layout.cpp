/*
 * Wraps text greedily: wrapText cuts it at newlines, splitUtf8 turns a paragraph into characters,
 * and wrapParagraph adds them to a line until the caller's width function reports too much. It
 * then goes back to the last place where a break was allowed. Widths are measured on the whole
 * line so far, not added up by character.
 */
#include "text_layout.hpp"

namespace vesk::platform {

namespace {

struct Glyph
{
    std::string bytes;
    char32_t code = 0;
};

std::vector<Glyph> splitUtf8(const std::string& s)
{
    std::vector<Glyph> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length. A byte that can't lead, such as a stray continuation
        // byte, becomes a glyph of its own, so no input is lost and the loop moves on.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + n > s.size())
            n = 1;
        // The mask keeps the lead byte's payload: E3 81 82 gives 3, then 0xC1, then 0x3042.
        char32_t code = n == 1 ? c : c & (0x7f >> n);
        for (std::size_t k = 1; k < n; ++k)
            code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back({s.substr(i, n), code});
        i += n;
    }
    return out;
}

bool isWide(char32_t c)
{
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xac00 && c <= 0xd7af) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xffef) || (c >= 0x20000 && c <= 0x2fa1f);
}

// Marks that may not start a line.
bool closesLine(char32_t c)
{
    static constexpr char32_t marks[] = {U'。', U'，', U'、', U'．', U'・', U'：', U'；', U'！', U'？',
                                         U'）', U'」', U'』', U'】', U'〕', U'》', U'〉', U'ー', U'…',
                                         U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ',
                                         U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ',
                                         U'.',  U',',  U'!',  U'?',  U')',  U':',  U';'};
    for (char32_t m : marks)
        if (c == m)
            return true;
    return false;
}

// Marks that may not end a line.
bool opensLine(char32_t c)
{
    static constexpr char32_t marks[] = {U'「', U'『', U'（', U'【', U'〔', U'《', U'〈', U'“', U'‘', U'('};
    for (char32_t m : marks)
        if (c == m)
            return true;
    return false;
}

void trimRight(std::string& s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
}

void wrapParagraph(const std::vector<Glyph>& glyphs, double maxWidth,
                   const std::function<double(const std::string&)>& width, std::vector<std::string>& lines)
{
    std::size_t start = 0;
    while (start < glyphs.size()) {
        std::string line;
        std::size_t lastBreak = start; // a break may come before glyph lastBreak (start: none yet)
        std::size_t i = start;
        for (; i < glyphs.size(); ++i) {
            const Glyph& g = glyphs[i];
            if (i > start) {
                const Glyph& prev = glyphs[i - 1];
                const bool canBreak = !closesLine(g.code) && !opensLine(prev.code) &&
                                      (prev.code == U' ' || isWide(g.code) || isWide(prev.code));
                // Noted before the width test, so the glyph that overflows may itself begin the
                // next line.
                if (canBreak)
                    lastBreak = i;
            }
            std::string candidate = line + g.bytes;
            std::string trimmed = candidate;
            // Spaces at the end don't count towards the width, as they are cut from the finished
            // line anyway.
            trimRight(trimmed);
            // The first glyph is taken however wide it is; otherwise a very narrow line would stay
            // empty and the outer loop wouldn't advance.
            if (i > start && width(trimmed) > maxWidth)
                break;
            line = std::move(candidate);
        }
        if (i == glyphs.size()) {
            trimRight(line);
            lines.push_back(line);
            return;
        }
        // With room for three equal characters, "ab cd" overflows at c, where lastBreak is 3: the
        // lines are "ab" and "cd".
        std::size_t end = lastBreak > start ? lastBreak : i; // no break found: cut the word
        std::string out;
        for (std::size_t k = start; k < end; ++k)
            out += glyphs[k].bytes;
        trimRight(out);
        lines.push_back(out);
        start = end;
        // Spaces at a break belong to neither line.
        while (start < glyphs.size() && glyphs[start].code == U' ')
            ++start;
    }
}

} // namespace

std::vector<std::string> wrapText(const std::string& text, double maxWidth,
                                  const std::function<double(const std::string&)>& width)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (true) {
        const std::size_t nl = text.find('\n', from);
        const std::string paragraph = text.substr(from, nl == std::string::npos ? nl : nl - from);
        // An empty paragraph is added here because wrapParagraph gives no line for it; "a\n\nb"
        // must keep its blank middle line.
        if (maxWidth <= 0 || paragraph.empty())
            lines.push_back(paragraph);
        else
            wrapParagraph(splitUtf8(paragraph), maxWidth, width, lines);
        if (nl == std::string::npos)
            break;
        from = nl + 1;
    }
    return lines;
}

} // namespace vesk::platform
