/*
 * Finds one Chinese-capable face through fontconfig, opens it per pixel size and weight on demand,
 * and turns styled text into wrapped lines with pixel widths. The Fonts constructor settles the
 * file and face index once, and font() reopens that same face for each new size. layout() caches
 * its results, and FontMeasurer divides them by the scale to get content points. A reference from
 * layout() stays good only until its cache is next emptied.
 */
#include "fonts.hpp"

#include "text_layout.hpp"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <fontconfig/fontconfig.h>

namespace vesk::platform {

namespace {

// Whichever family fontconfig picks, the face must really cover Chinese.
constexpr const char* preferred = "WenQuanYi Micro Hei:lang=zh-cn";
constexpr std::size_t layoutCacheLimit = 2048;

} // namespace

std::optional<FontFile> findChineseFont()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return std::nullopt;
    std::optional<FontFile> found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(preferred));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        FcLangSet* langs = nullptr;
        int index = 0;
        // FcFontMatch gives the nearest font it has, Chinese or not, so the language set decides.
        // Chinese of another territory still passes, as only a different language is refused.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
            FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-cn")) != FcLangDifferentLang) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // The path belongs to the match, so it is copied before the match is destroyed.
            found = FontFile{reinterpret_cast<const char*>(file), index};
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

int TextLines::width() const
{
    return widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
}

void Fonts::Closer::operator()(_TTF_Font* f) const
{
    TTF_CloseFont(f);
}

Fonts::Fonts()
{
    const auto file = findChineseFont();
    if (!file)
        throw StartError("Vesk needs a font for Chinese text: install fonts-wqy-microhei.");
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw StartError(std::string("Vesk could not start its text drawing: ") + TTF_GetError() + ".");
    file_ = *file;
    // Opening one size now makes an unusable file fail at start-up.
    if (!font(16))
        throw StartError("Vesk could not open the font " + file_.path + ": reinstall fonts-wqy-microhei.");
}

Fonts::~Fonts()
{
    fonts_.clear();
}

TTF_Font* Fonts::font(int pixelSize, bool bold)
{
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto& slot = fonts_[{pixelSize, bold}];
    // A failed open leaves the slot null, so the next call tries again.
    if (!slot) {
        slot.reset(TTF_OpenFontIndex(file_.path.c_str(), pixelSize, file_.index));
        // The system font has one weight; SDL_ttf emboldens it, and widens the advances to match.
        if (slot && bold)
            TTF_SetFontStyle(slot.get(), TTF_STYLE_BOLD);
    }
    return slot.get();
}

int Fonts::pixelSize(double fontSize, double scale)
{
    return std::max(1, static_cast<int>(std::lround(fontSize * scale)));
}

const TextLines& Fonts::layout(const engine::TextStyle& style, const std::string& text, double scale)
{
    const int px = pixelSize(style.fontSize, scale);
    // 0 stands for no wrap width, so a positive width that rounds down to 0 becomes 1.
    const int wrap =
        style.wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.wrapWidth * scale))) : 0;
    // Keyed by rounded pixels: size 16 at scale 1.5 and size 24 at scale 1 both give 24 and can
    // share an entry.
    const auto key = std::make_tuple(px, wrap, style.bold, text);
    if (const auto it = layouts_.find(key); it != layouts_.end())
        return it->second;
    if (layouts_.size() >= layoutCacheLimit)
        layouts_.clear();
    TTF_Font* f = font(px, style.bold);
    const auto width = [f](const std::string& s) {
        int w = 0, h = 0;
        if (f && !s.empty())
            TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return static_cast<double>(w);
    };
    TextLines l;
    l.pixelSize = px;
    l.bold = style.bold;
    // Without a font, lines still get a height, px, but widths of 0.
    l.lineHeight = f ? TTF_FontLineSkip(f) : px;
    l.lines = wrapText(text, wrap, width);
    for (const auto& line : l.lines)
        l.widths.push_back(static_cast<int>(width(line)));
    return layouts_.emplace(key, std::move(l)).first->second;
}

engine::Point FontMeasurer::measure(const engine::TextStyle& style, const std::string& text)
{
    const TextLines& l = fonts_.layout(style, text, scale_);
    return {l.width() / scale_, l.height() / scale_};
}

} // namespace vesk::platform
