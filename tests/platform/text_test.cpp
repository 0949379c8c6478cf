#include "platform/fonts.hpp"
#include "platform/text_layout.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace vesk::platform {
namespace {

using Lines = std::vector<std::string>;

// Every character one unit wide, so a width of n holds n characters.
double characters(const std::string& s)
{
    double n = 0;
    for (unsigned char c : s)
        n += (c & 0xc0) != 0x80;
    return n;
}

TEST(TextWrapping, BreaksAsEachScriptAllows)
{
    struct Case
    {
        const char* text;
        double width;
        Lines lines;
    };
    const Case cases[] = {
        // Chinese and Japanese break between any two characters.
        {"我们一起去看电影吧", 4, {"我们一起", "去看电影", "吧"}},
        {"扉が開かない", 3, {"扉が開", "かない"}},
        // ...but never put closing punctuation at the start of a line.
        {"你好。再见", 2, {"你", "好。", "再见"}},
        {"「鍵」を使った。", 3, {"「鍵」", "を使っ", "た。"}},
        // ...nor an opening bracket at its end.
        {"他说「走吧」", 3, {"他说", "「走", "吧」"}},
        // Latin breaks at spaces, and the space is dropped.
        {"Hello big world", 9, {"Hello big", "world"}},
        {"a  b", 1, {"a", "b"}},
        // A word wider than the line is cut where it must be.
        {"abcdefgh", 3, {"abc", "def", "gh"}},
        // Mixed: Latin words stay whole, Chinese breaks next to them.
        {"Vesk是游戏", 5, {"Vesk是", "游戏"}},
        {"第一行\n第二行", 10, {"第一行", "第二行"}},
        {"一二三四", 0, {"一二三四"}},
        {"", 5, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapText(c.text, c.width, characters), c.lines) << c.text;
}

TEST(SystemFont, CoversChineseAndJapanese)
{
    const auto font = findChineseFont();
    ASSERT_TRUE(font) << "no font for Chinese text is installed";
    Fonts fonts;
    TTF_Font* f = fonts.font(16);
    ASSERT_NE(f, nullptr);
    for (char32_t c : {U'我', U'钥', U'あ', U'カ', U'A'})
        EXPECT_TRUE(TTF_GlyphIsProvided32(f, c)) << static_cast<unsigned>(c);
}

TEST(SystemFont, MeasuresWrappedChineseInContentPointsAtAnyScale)
{
    Fonts fonts;
    const engine::TextStyle style{16, {1, 1, 1, 1}, engine::TextAlign::Left, 100};
    const std::string text = "这扇门锁着。也许抽屉里有钥匙。";
    for (double scale : {1.0, 2.0, 3.0}) {
        FontMeasurer measurer(fonts, scale);
        const engine::Point size = measurer.measure(style, text);
        const TextLines& layout = fonts.layout(style, text, scale);
        EXPECT_GE(layout.lines.size(), 3u) << scale;
        EXPECT_LE(size.x, 100) << scale;
        EXPECT_GT(size.x, 80) << scale;
        // Rasterised at the screen's resolution, the same text takes about the same room.
        EXPECT_NEAR(size.y, layout.lines.size() * 16 * 1.2, 16 * layout.lines.size() * 0.25) << scale;
        EXPECT_EQ(layout.pixelSize, static_cast<int>(16 * scale));
    }
    FontMeasurer one(fonts, 1);
    const engine::Point line = one.measure({16, {}, engine::TextAlign::Left, 0}, text);
    EXPECT_GT(line.x, 200); // unwrapped: one long line
}

} // namespace
} // namespace vesk::platform
