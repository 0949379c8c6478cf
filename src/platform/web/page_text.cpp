/*
 * Prepares web text for layout and supplies sizes without a full parser or image decoder. The
 * UTF-8 decoder at the top is shared by the cleaning, word splitting and rough measuring, which
 * step over a broken byte in the same way: one byte forward, then try again. The page scan and the
 * picture header reader work on raw bytes instead. Nothing is kept between calls.
 */
#include "page_text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace vesk::platform {

namespace {

// Decodes one code point at `i`; nullopt for a broken sequence.
std::optional<char32_t> decode(const std::string& s, std::size_t& i)
{
    // Bytes are read as unsigned, since a negative char would spoil the mask tests and shifts.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return std::nullopt;
    }
    // The whole sequence must fit: at the last byte, a lead that needs one more is broken.
    if (i + extra >= s.size())
        return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return std::nullopt;
        // Six bits come from each following byte: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // The least value that needs this many extra bytes. It refuses overlong forms: C0 80 decodes
    // to 0, below 0x80.
    static constexpr std::array<char32_t, 4> least{0, 0x80, 0x800, 0x10000};
    if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    // The index moves only on success, so after a failure the caller must advance it or loop
    // forever.
    i += extra + 1;
    return cp;
}

// Characters that splitWords hands over singly, so that a line may break on either side of them.
bool isWide(char32_t cp)
{
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000;
}

// The word must be given in lower case, as only the text is folded.
bool startsWithNoCase(const std::string& s, std::size_t at, const char* word)
{
    const std::size_t n = std::strlen(word);
    if (at + n > s.size())
        return false;
    for (std::size_t k = 0; k < n; ++k)
        if (std::tolower(static_cast<unsigned char>(s[at + k])) != word[k])
            return false;
    return true;
}

} // namespace

// Valid sequences are copied unchanged. A broken one costs a replacement mark per byte that fails:
// a lone E2 82 at the end becomes two marks.
std::string toUtf8(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (i < bytes.size()) {
        const std::size_t start = i;
        if (decode(bytes, i)) {
            out.append(bytes, start, i - start);
        } else {
            out += "\xEF\xBF\xBD";
            i = start + 1;
        }
    }
    return out;
}

// Scans from one '<' to the next and keeps a running depth: "<div><b>x</b></div>" gives depth 2
// and cut 19. A comment, tag or script that never ends stops the scan, with the depth found so far
// and the full size as cut.
PageShape pageShape(const std::string& html, int elementLimit)
{
    // Elements that hold nothing, and those whose next sibling closes them, add no depth.
    static const char* const flat[] = {"area", "base", "br",    "col",    "embed", "hr",    "img", "input",
                                       "link", "meta", "param", "source", "track", "wbr",   "p",   "li",
                                       "dt",   "dd",   "tr",    "td",     "th",    "option"};
    int depth = 0, deepest = 0, elements = 0;
    std::size_t i = 0;
    while ((i = html.find('<', i)) != std::string::npos) {
        if (html.compare(i, 4, "<!--") == 0) {
            const auto end = html.find("-->", i + 4);
            if (end == std::string::npos)
                break;
            i = end + 3;
            continue;
        }
        if (i + 1 < html.size() && html[i + 1] == '/') {
            // A stray closing tag must not push the depth below zero, or later elements would be
            // counted too shallow.
            depth = std::max(0, depth - 1);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < html.size() && std::isalnum(static_cast<unsigned char>(html[j])))
            ++j;
        // No letter or digit follows, as in "a < b" or a doctype, so no element is counted.
        if (j == i + 1) {
            ++i;
            continue;
        }
        // With a limit of 2, "<a><b><c>" returns depth 2 and cut 6, where the third tag begins.
        if (++elements > elementLimit)
            return {deepest, i};
        std::string name = html.substr(i + 1, j - i - 1);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        const auto close = html.find('>', j);
        if (close == std::string::npos)
            break;
        if (name == "script" || name == "style") {
            // Their text is no markup.
            std::size_t end = close;
            while ((end = html.find("</", end)) != std::string::npos &&
                   !startsWithNoCase(html, end + 2, name.c_str()))
                end += 2;
            if (end == std::string::npos)
                break;
            // Steps past the "</" so that this closing tag is not seen again: the opening one
            // added no depth to take back.
            i = end + 2;
            continue;
        }
        const bool selfClosing = html[close - 1] == '/';
        const bool isFlat =
            std::any_of(std::begin(flat), std::end(flat), [&](const char* f) { return name == f; });
        if (!selfClosing && !isFlat)
            deepest = std::max(deepest, ++depth);
        i = close + 1;
    }
    return {deepest, html.size()};
}

// Keeps the input order and reports a run of spaces one by one. Null text makes no calls. The
// pointers given to the callbacks are valid only during the call.
void splitWords(const char* text, const std::function<void(const char*)>& onWord,
                const std::function<void(const char*)>& onSpace)
{
    const std::string s = text ? text : "";
    std::string word;
    const auto flush = [&] {
        if (!word.empty())
            onWord(word.c_str());
        word.clear();
    };
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t start = i;
        const auto cp = decode(s, i);
        if (!cp) {
            // A broken byte stays in the current word, so no input is lost.
            word += s[start];
            i = start + 1;
            continue;
        }
        if (*cp == ' ' || *cp == '\t' || *cp == '\n' || *cp == '\r' || *cp == '\f') {
            flush();
            const char space[2] = {static_cast<char>(*cp), 0};
            onSpace(space);
        } else if (isWide(*cp)) {
            flush();
            onWord(s.substr(start, i - start).c_str());
        } else {
            word.append(s, start, i - start);
        }
    }
    flush();
}

// ASCII counts 0.55 of the font size and anything else, a broken byte included, a full one. At
// size 16, "ab" is 17.6 wide and 19.2 high; empty text keeps the height.
engine::Point roughMeasure(double fontSize, const std::string& text)
{
    double width = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        const auto cp = decode(text, i);
        if (!cp)
            i = start + 1;
        width += cp && *cp < 0x80 ? fontSize * 0.55 : fontSize;
    }
    return {width, fontSize * 1.2};
}

// Recognises the format by its leading bytes, never by a name or declared type. The length checks
// come first, so the fixed offsets stay inside the data.
std::optional<PictureSize> pictureSize(const std::string& b)
{
    const auto u8 = [&](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[k]));
    };
    const auto be16 = [&](std::size_t k) { return static_cast<int>(u8(k) << 8 | u8(k + 1)); };
    // GIF stores the low byte first: 2C 01 is 300.
    const auto le16 = [&](std::size_t k) { return static_cast<int>(u8(k + 1) << 8 | u8(k)); };
    const auto be32 = [&](std::size_t k) {
        return static_cast<std::int64_t>(u8(k) << 24 | u8(k + 1) << 16 | u8(k + 2) << 8 | u8(k + 3));
    };
    // Sizes arrive as 64-bit values, so a huge PNG field stays positive and is refused by the
    // upper bound instead of wrapping to a negative int.
    const auto sane = [](std::int64_t w, std::int64_t h) -> std::optional<PictureSize> {
        if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
            return std::nullopt;
        return PictureSize{static_cast<int>(w), static_cast<int>(h)};
    };
    if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
        return sane(be32(16), be32(20));
    if (b.size() >= 10 && (b.compare(0, 6, "GIF87a") == 0 || b.compare(0, 6, "GIF89a") == 0))
        return sane(le16(6), le16(8));
    if (b.size() >= 4 && u8(0) == 0xFF && u8(1) == 0xD8) {
        std::size_t i = 2;
        while (i + 9 < b.size()) {
            if (u8(i) != 0xFF) {
                ++i;
                continue;
            }
            const std::uint32_t marker = u8(i + 1);
            if (marker == 0xFF) {
                ++i;
                continue;
            }
            // These markers stand alone with no length field, so reading one would skip by a wrong
            // amount.
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                i += 2;
                continue;
            }
            // Three codes within the range do not start a frame and carry no size.
            const bool frame =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            // The frame header holds the height before the width.
            if (frame)
                return sane(be16(i + 7), be16(i + 5));
            // The stored length counts its own two bytes but not the marker's two.
            i += 2 + static_cast<std::size_t>(be16(i + 2));
        }
    }
    return std::nullopt;
}

} // namespace vesk::platform
