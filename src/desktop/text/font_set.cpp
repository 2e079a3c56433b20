#include "desktop/text/font_set.h"

#include "engine/resources.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <array>

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its objects by offsets, which LeakSanitizer cannot follow: a pattern that Cairo's
// cache still holds at exit would look lost.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}
#endif

namespace tesk {
namespace {

// A character comes from the first of these that has it. cmake/Resources.cmake supplies the files.
constexpr std::array fallbackChain{
    FontSet::japanese, "font/cyrillic.ttf", "font/arabic.ttf", "font/devanagari.ttf",
    "font/thai.ttf",   FontSet::chinese,    "font/hangul.ttf",
};

// The fonts come in one weight, so bold is made by thickening it.
constexpr const char* syntheticBold = R"(<fontconfig><match target="font">
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden"><bool>true</bool></edit>
</match></fontconfig>)";

// Returns the family of the font.
std::string addFont(FcConfig* config, const std::string& file)
{
    FcChar8* family = nullptr;
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str())))
        return {};
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
    if (fonts->nfont == 0 ||
        FcPatternGetString(fonts->fonts[fonts->nfont - 1], FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    return reinterpret_cast<const char*>(family);
}

// Hinting would tie the widths of letters to one resolution.
void switchOffHinting(PangoContext* context)
{
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, false);
}

using FileByPath = std::map<std::string, std::string>;

struct LoadedFonts {
    PangoFontMap* map;
    std::map<std::string, std::string> familyByPath;
};

LoadedFonts load(const FileByPath& files)
{
    LoadedFonts fonts{pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT), {}};
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(syntheticBold), true);
    for (const char* path : fallbackChain)
        if (files.contains(path))
            fonts.familyByPath[path] = addFont(config.get(), files.at(path));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts.map), config.get());
    return fonts;
}

// Pango matches fonts on threads that cannot be waited for, and one that finishes after its font map has been
// cleared or freed crashes. So a map is made once and lasts as long as the process.
const LoadedFonts& loadOnce(const FileByPath& files)
{
    static auto& loaded = *new std::map<FileByPath, LoadedFonts>;
    if (!loaded.contains(files))
        loaded.emplace(files, load(files));
    return loaded.at(files);
}

} // namespace

FontSet::FontSet(Resources& resources)
{
    FileByPath files;
    for (const char* path : fallbackChain)
        if (const auto file = resources.find(path))
            files[path] = *file;

    const LoadedFonts& fonts = loadOnce(files);
    familyByPath_ = fonts.familyByPath;
    context_.reset(pango_font_map_create_context(fonts.map));
    pango_context_set_language(context(), pango_language_from_string("en")); // not the user's, which varies
    switchOffHinting(context());
}

std::string FontSet::families(const std::string& path) const
{
    std::string list;
    const auto add = [&](const std::string& font) {
        if (const auto found = familyByPath_.find(font); found != familyByPath_.end())
            list += (list.empty() ? "" : ",") + found->second;
    };
    add(path);
    for (const char* fallback : fallbackChain)
        if (fallback != path)
            add(fallback);
    return list;
}

} // namespace tesk
