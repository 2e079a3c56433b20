/*
 * Checks text layout from two sides: the figures that fit() and measure() report, and the pixels
 * that rasterise() draws. Tests of position go through ink(), which turns an image back into
 * content units so that results at different scales can be compared. The typesetter under test
 * belongs to the desktop fixture.
 */
#include "desktop/desktop_fixture.h"

namespace tesk {
namespace {

constexpr const char* japaneseFont = "font/mplus-1m-regular.ttf";
constexpr const char* chineseFont = "font/DroidSansFallback.ttf";

class TypesetterTest : public DesktopTest {
protected:
    // The box around the letters, in content units.
    Rect ink(const std::string& text, const TextStyle& style, double scale = 2)
    {
        const auto [image, box] = type.rasterise(text, style, scale);
        // The box starts inside out, so the first inked pixel sets all four sides. If an image has
        // no ink, it stays that way and the width and height come out negative.
        int left = image.width, top = image.height, right = 0, bottom = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.at(x, y).a > 0) {
                    // The right and bottom sides lie one past the last inked pixel: ink in columns
                    // 10 to 29 gives 30 - 10 = 20 pixels, or 10 units at scale 2.
                    left = std::min(left, x), right = std::max(right, x + 1);
                    top = std::min(top, y), bottom = std::max(bottom, y + 1);
                }
        return {box.left + left / scale, box.top + top / scale, (right - left) / scale,
                (bottom - top) / scale};
    }

    PangoTypesetter& type = desktop.typesetter;
};

TEST_F(TypesetterTest, EveryScriptHasItsGlyphsAndTheSameLineHeightInEveryFont)
{
    for (const char* font : {japaneseFont, chineseFont, ""})
        for (const char* text :
             {"Schlüssel ığİ chữ", "Ключ", "مفتاح", "चाबी", "กุญแจ", "열쇠", "钥匙，鑰匙", "かぎ"}) {
            const auto fit = type.fit(text, {font, 10});
            EXPECT_EQ(fit.missingGlyphs, 0) << text;
            // The height must not depend on which font supplied the glyphs, or lines would shift
            // with the language.
            EXPECT_DOUBLE_EQ(fit.size.y, 13) << text;
        }
    EXPECT_EQ(type.fit("a \U00013000", {}).missingGlyphs, 1); // a hieroglyph, whatever fonts the system has
    EXPECT_GT(type.measure("not \xff UTF-8", {}).x, 0);
}

TEST_F(TypesetterTest, HanCharactersTakeTheFormsOfTheirLanguage)
{
    const auto pixels = [&](const char* text, const char* font) {
        return type.rasterise(text, {font}, 2).image.pixels;
    };
    EXPECT_TRUE(pixels("直骨", japaneseFont) != pixels("直骨", chineseFont));
    EXPECT_TRUE(pixels("直骨", "") == pixels("直骨", chineseFont));
    // Han characters alone match the Chinese font above; a single kana beside them is enough to
    // bring the Japanese forms.
    EXPECT_TRUE(pixels("直す", "") == pixels("直す", japaneseFont));
}

TEST_F(TypesetterTest, LinesBreakBetweenWords)
{
    // Thai puts no spaces between words, so the breaks have to come from knowledge of the
    // language.
    EXPECT_FALSE(type.fit("ประตูนี้ถูกล็อกอยู่ต้องหากุญแจก่อน", {.size = 10, .width = 50}).splitsWord);
    EXPECT_EQ(type.fit("열쇠가 필요한 모양이다", {.size = 10, .width = 55}).lines, 3);

    // A single word wider than the box has nowhere to break, so it is split to keep within the
    // width, and splitsWord tells the caller.
    const auto tooLong = type.fit("Schraubendreher", {.size = 10, .width = 50});
    EXPECT_TRUE(tooLong.splitsWord);
    EXPECT_LE(tooLong.size.x, 50);
}

TEST_F(TypesetterTest, AlignmentMeansTheSidesOfTheScreenInBothDirections)
{
    for (const char* text : {"The door", "الباب مغلق"}) {
        EXPECT_NEAR(ink(text, {.width = 200, .align = Align::left}).left, 0, 2) << text;
        EXPECT_NEAR(ink(text, {.width = 200, .align = Align::centre}).centre().x, 100, 2) << text;
        EXPECT_NEAR(ink(text, {.width = 200, .align = Align::right}).right(), 200, 2) << text;
    }
}

TEST_F(TypesetterTest, TextCoversTheSameGroundAtEveryResolutionUnlessItsBoxCutsIt)
{
    const std::string text = "It will not open. Something seems to be caught on the other side of the door.";
    // The finest rendering serves as the reference. A line broken elsewhere at another scale would
    // move the right or bottom edge by more than the one unit allowed.
    const Rect fine = ink(text, {.width = 120}, 6);
    for (const double scale : {1.0, 1.39, 3.0}) {
        EXPECT_NEAR(ink(text, {.width = 120}, scale).right(), fine.right(), 1);
        EXPECT_NEAR(ink(text, {.width = 120}, scale).bottom(), fine.bottom(), 1);
    }
    EXPECT_LE(ink(text, {.width = 120, .height = 30}).bottom(), 30);
    // The height limit cuts only the picture; fit() still reports the full height, so a caller can
    // tell that text overflows.
    EXPECT_GT(type.fit(text, {.width = 120, .height = 30}).size.y, 60);
}

} // namespace
} // namespace tesk
