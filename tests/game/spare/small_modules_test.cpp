/*
 * Checks the small spare modules one by one: sharing links, the row of page dots, the alternative
 * sprite sheets and a second noise emitter.
 */
#include "game/hud/emitters.h"
#include "game/hud/sheets.h"
#include "game/spare/carousel.h"
#include "game/spare/social.h"
#include "game/spare/spare_fixture.h"

namespace tesk {
namespace {

TEST(Social, SharesTheNameAndThePlatformsStorePage)
{
    Rig rig({.platform = PlatformName::ios});
    Social social(rig.desktop.device, rig.desktop.sharing, "Té & k",
                  {"https://android/", "https://ios/?a=1"});
    for (const char* id : {"line", "twitter", "other"}) {
        social.listenTo(rig.layer.addRect(fullScreen).named(id));
        rig.touch(id);
    }

    // Name and address are joined by a space and percent-encoded byte by byte, so é becomes its
    // two UTF-8 bytes, %C3%A9. The plain dialog for any other button joins them with a line break
    // instead.
    const std::string text = "T%C3%A9%20%26%20k%20https%3A%2F%2Fios%2F%3Fa%3D1";
    EXPECT_EQ(rig.opened, (Strings{"https://line.me/R/msg/text/?" + text,
                                   "https://twitter.com/intent/tweet?text=" + text}));
    ASSERT_TRUE(rig.desktop.dialogs.current());
    EXPECT_EQ(rig.desktop.dialogs.current()->message, "Té & k\nhttps://ios/?a=1");
}

TEST(Carousel, CentresItsRowAndMarksOneDot)
{
    Rig rig;
    const Color red{1, 0, 0};
    const Carousel dots(rig.layer, {240, 100, 5, 4, red, black});
    // Four dots of 10 with three gaps of 6 make 58, and 240 - 29 = 211 is the left edge.
    EXPECT_EQ(dots.group().contentBounds(), (Rect{211, 100, 58, 10}));

    dots.update(1);
    // Dots count from 1, and marking the third has to unmark the first.
    dots.update(3);
    std::vector<Color> fills;
    for (const DrawItem& dot : rig.engine.stage.frame().items)
        fills.push_back(dot.color);
    EXPECT_EQ(fills, (std::vector{black, black, red, black}));
}

TEST(SpareData, TheOtherFrameTablesAndTheSecondNoise)
{
    EXPECT_EQ(spinnerSprite().frames.back().rect, (Rect{132, 652, 128, 128}));
    const ImageSheet shortDouble = spinnerSprite(2, 16);
    EXPECT_EQ(shortDouble.size, (Vec2{1024, 2048}));
    // Frames lie 130 apart after a margin of 2. Doubled, 2 * (2 + 130) = 264 and 2 * (2 + 4 * 130)
    // = 1044.
    EXPECT_EQ(shortDouble.frames.back().rect, (Rect{264, 1044, 256, 256}));
    EXPECT_EQ(shortDouble.getFrameIndex("loading_016_128128"), 16);
    EXPECT_EQ(shortDouble.getFrameIndex("loading_017_128128"), std::nullopt);
    EXPECT_EQ(spriteKirakira(2).frames[1].rect, (Rect{4, 108, 100, 100}));

    Rig rig;
    addEmitter(rig.layer, rig.desktop.resources, emitter::noise2);
    // The emitter must have particles in its very first frame, as no time passes here.
    EXPECT_FALSE(std::get<ParticlesDraw>(rig.engine.stage.frame().items.at(0).what).particles.empty());
    EXPECT_EQ(rig.desktop.resources.missing(), Strings{});
}

} // namespace
} // namespace tesk
