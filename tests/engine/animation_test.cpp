/*
 * Checks what engine.nextFrame() reports while things move: the items to draw, whether the frame
 * is animated, and the image paths that will be needed soon. Time passes only when a test calls
 * wait(), so each frame can be predicted to the millisecond. Particles are also computed directly
 * from an EmitterParams for a given time, without a running engine.
 */
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

#include <nlohmann/json.hpp>

namespace tesk {
namespace {

using AnimationTest = EngineTest;

// With 50 particles a second that each live exactly 2 seconds, a full flow holds 50 * 2 = 100 of
// them.
EmitterParams flurry()
{
    return EmitterParams::fromJson(
        Json::parse(R"({"rate": 50, "life": [2, 2], "x": [-100, 100], "angle": [60, 120],
        "speed": [40, 90], "gravity": [-20, 10], "sway": [0, 15], "growth": [1, 3], "spin": "fast"})"),
        "flake.png");
}

TEST_F(AnimationTest, AParkedEmitterCostsNothingAndIsInFullFlowWhenShown)
{
    const Node snow = root.addEmitter(flurry(), {240, 3 * H});
    EXPECT_TRUE(engine.nextFrame().items.empty());
    EXPECT_FALSE(engine.nextFrame().animated);

    snow.setY(0);
    const auto frame = engine.nextFrame();
    EXPECT_TRUE(frame.animated);
    // No time has passed since the emitter came into view, so the full 100 shows that the flow
    // needs no run-up.
    EXPECT_EQ(std::get<ParticlesDraw>(frame.items.at(0).what).particles.size(), 100u);
    wait(frameTime);
    EXPECT_NE(engine.nextFrame().items, frame.items);
}

TEST_F(AnimationTest, NoParticleLeavesTheEmittersReach)
{
    const EmitterParams params = flurry();
    // Steps of 333ms up to 20s cover about ten lifetimes at shifting phases. Only the centres are
    // held to the reach, not the edges of the particles.
    for (Ms time = 0ms; time < 20s; time += 333ms)
        for (const Particle& particle : params.particlesAt(time, 7))
            ASSERT_TRUE(params.reach().contains(particle.centre));
}

TEST_F(AnimationTest, ABouncingSpriteRunsThereAndBackOnceAndRests)
{
    // The frames sit in columns 1 to 3 of a sheet four columns wide, so source.left is 0.25, 0.5
    // or 0.75. Times 4 these are exact, and the cast to int loses nothing.
    const ImageSheet sheet{
        "sheet.png", {4, 1}, {{"a", {1, 0, 1, 1}}, {"b", {2, 0, 1, 1}}, {"c", {3, 0, 1, 1}}}};
    root.addSprite(sheet, {.frames = {1, 2, 3}, .time = 150ms, .loopCount = 1, .bounce = true}, screenRect)
        .play();
    for (int step = 0; step < 6; ++step, wait(50ms))
        heard +=
            std::to_string(int(std::get<PictureDraw>(engine.nextFrame().items.at(0).what).source.left * 4));
    // Three frames in 150ms take 50ms each. The way back repeats neither end, giving 1 2 3 2 1 in
    // 250ms, and the sixth sample finds the sprite resting on frame 1.
    EXPECT_EQ(heard, "123211");
    EXPECT_FALSE(engine.nextFrame().animated);
}

TEST_F(AnimationTest, PicturesThatTweensBringIntoViewAreUpcomingTheSoonestFirstAndEmittersLast)
{
    const auto picture = [&](Node group, const std::string& path) {
        return group.addPicture(path, screenRect);
    };
    // Added before the sooner one, so that the order of creation would give the wrong answer.
    const Node later = picture(root, "later.jpg").hide();
    const Node sooner = picture(root, "sooner.jpg").hide();
    const Node going = picture(root, "going.jpg");
    const Node slide = root.addGroup().setY(H);
    picture(slide, "sliding.png");
    // The slide brings its group into view, but this child stays hidden and so must not be listed.
    picture(slide, "left_hidden.png").hide();
    picture(root, "untouched.jpg").hide();
    root.addGroup().hide().addEmitter(flurry(), {240, 3 * H});
    engine.stage.upcoming = {"named.jpg"};

    clock.tween(later, {.alpha = 1, .delay = 2s});
    clock.tween(sooner, {.alpha = 1, .delay = 1s});
    clock.tween(going, {.alpha = 0});
    clock.tween(slide, {.y = 0, .delay = 1500ms});
    using Paths = std::vector<std::string>;
    // The tweens start at 1s, 1.5s and 2s, which sets the order of the first three. The picture
    // fading out is already in view and is left out; the paths named on the stage follow, then the
    // emitter's image.
    EXPECT_EQ(engine.nextFrame().upcoming,
              (Paths{"sooner.jpg", "sliding.png", "later.jpg", "named.jpg", "flake.png"}));

    wait(1700ms); // the nearer fade is over, the slide under way and the later fade not yet begun
    EXPECT_EQ(engine.nextFrame().upcoming, (Paths{"sliding.png", "later.jpg", "named.jpg", "flake.png"}));
    wait(2s);
    // At 3.7s the tweens are done and their pictures drop out, while the stage's own list and the
    // hidden emitter do not depend on tweens and remain.
    EXPECT_EQ(engine.nextFrame().upcoming, (Paths{"named.jpg", "flake.png"}));
}

} // namespace
} // namespace tesk
