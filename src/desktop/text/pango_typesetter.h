// Sets text in every script of the game with Pango, from the fonts of the resource folder and no others.
//
// Text is laid out in content units, so its lines break in the same places at every resolution.
#pragma once

#include "desktop/graphics/image.h"
#include "engine/metrics.h"

#include <memory>

namespace tesk {

class FontSet;
class Resources;

class PangoTypesetter : public Typesetter {
public:
    // In ems, whatever fonts a line draws on.
    static constexpr double lineHeight = 1.3;

    struct Fit {
        Vec2 size; // of the lines themselves, before the style's box widens them or cuts them off
        int lines = 0;
        int missingGlyphs = 0;
        bool splitsWord = false; // a word was too long for a line
    };

    struct Raster {
        Image image; // white, with the letters in its alpha
        Rect box;    // from the top-left corner of the text's box, which accents and tails may overhang
    };

    explicit PangoTypesetter(Resources& resources);
    ~PangoTypesetter() override;

    Vec2 measure(const std::string& text, const TextStyle& style) override;
    Fit fit(const std::string& text, const TextStyle& style);
    Raster rasterise(const std::string& text, const TextStyle& style, double pixelsPerUnit);

private:
    FontSet& fonts();

    Resources& resources_;
    std::unique_ptr<FontSet> fonts_;
};

} // namespace tesk
