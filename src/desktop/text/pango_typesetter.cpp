/*
 * Turns a string and its style into a size, a report on how it fits, or white letters on a
 * transparent image. Each of these starts from `layOut`, which chooses the fonts, the direction
 * and the wrapping at one fixed magnification; the resolution given to `rasterise` only scales the
 * drawing afterwards, so it cannot move a line break. Line heights come from the style's size, not
 * from the fonts. The font set is made at first use, and its one context serves every layout, so
 * `layOut` sets the context's direction anew each time.
 */
#include "desktop/text/pango_typesetter.h"

#include "desktop/text/font_set.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tesk {
namespace {

using Layout = Owned<PangoLayout, g_object_unref>;

// Pango works at this magnification, where its rounding is too fine to matter.
constexpr double layoutPixelsPerUnit = 8;
// PANGO_SCALE is 1024, so a content unit is 8192 of Pango's and a letter size of 10 becomes 81920.
constexpr double pangoPerUnit = layoutPixelsPerUnit * PANGO_SCALE;
// In ems: the baseline below the top of its line, and the furthest that ink strays outside the lines.
constexpr double baseline = 1.02;
constexpr double overhang = 0.4;

GUnicodeScript scriptAt(const char* character)
{
    return g_unichar_get_script(g_utf8_get_char(character));
}

// Steps by whole characters, so the text must be valid UTF-8 that ends in a null; `layOut` repairs
// it first.
int countLetters(const char* text, GUnicodeScript script)
{
    int count = 0;
    for (; *text; text = g_utf8_next_char(text))
        count += scriptAt(text) == script;
    return count;
}

// A text in the system font comes without a language. Han characters with no kana among them are Chinese.
const char* systemFontFor(const char* text)
{
    // "東京" alone gets the Chinese font, while "東京へ" has a kana and gets the Japanese one, as does
    // a text with no Han at all.
    const bool isChinese = countLetters(text, G_UNICODE_SCRIPT_HAN) > 0 &&
                           countLetters(text, G_UNICODE_SCRIPT_HIRAGANA) == 0 &&
                           countLetters(text, G_UNICODE_SCRIPT_KATAKANA) == 0;
    return isChinese ? FontSet::chinese : FontSet::japanese;
}

// Unicode allows a break between any two Korean syllables; readers expect them at the spaces.
void keepKoreanWordsWhole(PangoLayout* layout, const char* text)
{
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (const char* word = text; *word;) {
        const std::size_t length = std::strcspn(word, " \n");
        if (countLetters(std::string(word, length).c_str(), G_UNICODE_SCRIPT_HANGUL) > 0) {
            PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
            // Attributes are placed by byte, not by character: a first word of two Hangul
            // syllables, at three bytes each, covers 0 to 6.
            unbroken->start_index = guint(word - text);
            unbroken->end_index = unbroken->start_index + guint(length);
            pango_attr_list_insert(attributes.get(), unbroken);
        }
        // At a space or a newline the length is 0, and without the step of at least 1 the loop
        // would never end.
        word += std::max<std::size_t>(length, 1);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

Layout layOut(const FontSet& fonts, const std::string& bytes, const TextStyle& style)
{
    const Owned<char, g_free> valid(g_utf8_make_valid(bytes.c_str(), -1));
    const char* text = valid.get();

    // An Arabic sentence runs from the right even when it opens with a Latin name.
    const bool isArabic =
        countLetters(text, G_UNICODE_SCRIPT_ARABIC) > countLetters(text, G_UNICODE_SCRIPT_LATIN);
    // A tie, such as a text with neither script, runs from the left.
    pango_context_set_base_dir(fonts.context(), isArabic ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    const std::string families = fonts.families(style.font.empty() ? systemFontFor(text) : style.font);
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_absolute_size(font.get(), style.size * pangoPerUnit);
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);

    Layout layout(pango_layout_new(fonts.context()));
    pango_layout_set_font_description(layout.get(), font.get());
    // Left on, this would let the first strong letter of a paragraph choose its direction and
    // overrule the base direction set above.
    pango_layout_set_auto_dir(layout.get(), !isArabic);
    // Rounded up, so that a line which just fits the style's width is not wrapped for a lost
    // fraction. A width of 0 or less means no wrapping, which Pango writes as -1.
    pango_layout_set_width(layout.get(), style.width > 0 ? int(std::ceil(style.width * pangoPerUnit)) : -1);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_text(layout.get(), text, -1);
    keepKoreanWordsWhole(layout.get(), text);
    return layout;
}

// The lines belong to the layout, so these pointers hold only while it lives and is not changed.
std::vector<PangoLayoutLine*> linesOf(const Layout& layout)
{
    std::vector<PangoLayoutLine*> lines;
    for (GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next)
        lines.push_back(static_cast<PangoLayoutLine*>(link->data));
    return lines;
}

double widthOf(PangoLayoutLine* line)
{
    PangoRectangle extents;
    pango_layout_line_get_extents(line, nullptr, &extents);
    return extents.width / pangoPerUnit;
}

// Three lines at size 10 are 3 * 10 * 1.3 = 39 high, whatever fonts they use. An empty text still
// has one line, so it is 13 high and 0 wide.
Vec2 naturalSize(const Layout& layout, const TextStyle& style)
{
    Vec2 size;
    for (PangoLayoutLine* line : linesOf(layout))
        size = {std::max(size.x, widthOf(line)), size.y + style.size * PangoTypesetter::lineHeight};
    return size;
}

// A width or height of 0 or less in the style leaves that side to the text.
Vec2 boxSize(Vec2 natural, const TextStyle& style)
{
    return {style.width > 0 ? style.width : natural.x, style.height > 0 ? style.height : natural.y};
}

bool splitsWord(const Layout& layout)
{
    int count = 0;
    const PangoLogAttr* positions = pango_layout_get_log_attrs_readonly(layout.get(), &count);
    const char* text = pango_layout_get_text(layout.get());
    // A line that continues a paragraph should begin where a break is allowed; if not, the
    // wrapping fell back on breaking between characters. The break table counts characters while
    // start_index counts bytes, hence the conversion.
    return std::ranges::any_of(linesOf(layout), [&](const PangoLayoutLine* line) {
        return !line->is_paragraph_start &&
               !positions[g_utf8_pointer_to_offset(text, text + line->start_index)].is_line_break;
    });
}

// Pango would space the lines by their tallest font, and mirror the alignment of right-to-left text.
void drawLines(cairo_t* cairo, const Layout& layout, const TextStyle& style, double boxWidth)
{
    // The part of the spare width that goes to the left of a line: with a line of 60 in a box of
    // 100, x is 0, 20 or 40.
    const double share = style.align == Align::left ? 0 : style.align == Align::centre ? 0.5 : 1;
    // At size 10 the baselines lie at 10.2, 23.2 and so on.
    double y = baseline * style.size;
    for (PangoLayoutLine* line : linesOf(layout)) {
        cairo_move_to(cairo, (boxWidth - widthOf(line)) * share * layoutPixelsPerUnit,
                      y * layoutPixelsPerUnit);
        pango_cairo_layout_line_path(cairo, line);
        cairo_fill(cairo);
        y += PangoTypesetter::lineHeight * style.size;
    }
}

Image whiteWithAlpha(cairo_surface_t* coverage)
{
    cairo_surface_flush(coverage);
    Image image(cairo_image_surface_get_width(coverage), cairo_image_surface_get_height(coverage));
    const unsigned char* row = cairo_image_surface_get_data(coverage);
    // Cairo may pad its rows, so the step to the next one is the stride and not the width.
    for (int y = 0; y < image.height; ++y, row += cairo_image_surface_get_stride(coverage))
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = {255, 255, 255, row[x]};
    return image;
}

} // namespace

PangoTypesetter::PangoTypesetter(Resources& resources) : resources_(resources) {}
// Defined here because the unique_ptr needs the whole FontSet to delete it, and the header only
// declares that class.
PangoTypesetter::~PangoTypesetter() = default;

FontSet& PangoTypesetter::fonts()
{
    if (!fonts_)
        fonts_ = std::make_unique<FontSet>(resources_);
    return *fonts_;
}

Vec2 PangoTypesetter::measure(const std::string& text, const TextStyle& style)
{
    return boxSize(naturalSize(layOut(fonts(), text, style), style), style);
}

PangoTypesetter::Fit PangoTypesetter::fit(const std::string& text, const TextStyle& style)
{
    const Layout layout = layOut(fonts(), text, style);
    return {naturalSize(layout, style), pango_layout_get_line_count(layout.get()),
            pango_layout_get_unknown_glyphs_count(layout.get()), splitsWord(layout)};
}

PangoTypesetter::Raster PangoTypesetter::rasterise(const std::string& text, const TextStyle& style,
                                                   double pixelsPerUnit)
{
    const Layout layout = layOut(fonts(), text, style);
    const Vec2 natural = naturalSize(layout, style);
    const Vec2 box = boxSize(natural, style);
    const bool isCut = natural.y > box.y;

    const auto pixels = [&](double units) { return int(std::ceil(units * pixelsPerUnit)); };
    const int margin = pixels(overhang * style.size);
    const int width = pixels(box.x) + 2 * margin;
    const int height = margin + (isCut ? pixels(box.y) : pixels(natural.y) + margin);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // The margin is in pixels, so it must be applied before the scale, which would otherwise
    // stretch it. The scale also divides out the layout's magnification.
    cairo_translate(cairo.get(), margin, margin);
    cairo_scale(cairo.get(), pixelsPerUnit / layoutPixelsPerUnit, pixelsPerUnit / layoutPixelsPerUnit);
    drawLines(cairo.get(), layout, style, box.x);

    const double unit = 1 / pixelsPerUnit;
    // The box goes back to content units and starts before the text's corner: a margin of 8 pixels
    // at 2 per unit puts it at -4.
    return {whiteWithAlpha(surface.get()), {-margin * unit, -margin * unit, width * unit, height * unit}};
}

} // namespace tesk
