/*
 * Draws small scenes and checks the pixels, with pictures that the tests paint and save
 * themselves. `shoot` draws through a Camera and gives the image that counts as right. The tests
 * named "OnTime" use a renderer that keeps a window's pace: they draw a frame, let
 * `waitForPictures` finish the work that was put off, and compare the next frame with the
 * Camera's. The renderer's counts show what a frame had to do. The last two tests take the render
 * states and the texture cache by themselves.
 */
#include "desktop/desktop_fixture.h"
#include "desktop/graphics/camera.h"
#include "desktop/graphics/renderer.h"
#include "desktop/graphics/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <thread>

namespace tesk {
namespace {

constexpr Pixel opaqueWhite{255, 255, 255, 255};
constexpr Pixel opaqueBlack{0, 0, 0, 255};
constexpr Pixel opaqueRed{255, 0, 0, 255};
constexpr Pixel opaqueBlue{0, 0, 255, 255};

class RendererTest : public DesktopTest {
protected:
    // Saves a square PNG painted pixel by pixel and returns its resource path, so loading and
    // decoding are part of each test. A name used twice in one test would overwrite the first
    // picture.
    std::string picture(const std::string& name, int side, const std::function<Pixel(int x, int y)>& paint)
    {
        Image image(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                image.at(x, y) = paint(x, y);
        EXPECT_TRUE(image.savePng(scratchFile(name)));
        return scratchResource(name);
    }

    // Makes a new Camera for every shot. A test that needs what an earlier shot left behind keeps
    // a Camera of its own. At the usual size, one pixel is one unit.
    Image shoot(PixelSize size = {480, 320}) { return Camera(desktop, size).shoot(stage.frame().items); }

    const Node root = stage.root();
};

int darkest(const Image& image)
{
    // The scene that uses this is all white, so a gap or a dark fringe lowers the green.
    return std::ranges::min(image.pixels, {}, &Pixel::g).g;
}

TEST_F(RendererTest, TheContentIsCentredAndNothingSpillsIntoTheBars)
{
    // Red runs from -100 to 240 and blue from 240 to 640, so both reach beyond the content, which
    // ends at 0 and 480.
    root.addPicture(picture("red.png", 8, [](int, int) { return opaqueRed; }), {-100, -100, 340, 600});
    root.addRect({240, -100, 400, 600}, {0, 0, 1});
    // Lies on top of everything, so the colours below also show that a missing picture draws
    // nothing.
    root.addPicture("no_such_picture.jpg", fullScreen);

    // At a scale of 1 the content is 480 pixels wide, which leaves bars of (600 - 480) / 2 = 60.
    // The checks take the pixels on both sides of each edge.
    const Image shot = shoot({600, 320});
    EXPECT_EQ(shot.at(59, 100), opaqueBlack);
    EXPECT_EQ(shot.at(60, 100), opaqueRed);
    EXPECT_EQ(shot.at(539, 100), opaqueBlue);
    EXPECT_EQ(shot.at(540, 100), opaqueBlack);
}

TEST_F(RendererTest, AbuttingPicturesLeaveNoSeamAndClearPixelsNoFringe)
{
    const std::string tile = picture("white.png", 30, [](int, int) { return opaqueWhite; });
    // Each tile is 480 / 7, about 68.57 units wide, so the edges fall between pixels, where two
    // half-covered edges could let the background through.
    for (int i = 0; i < 7; ++i)
        root.addPicture(tile, {i * W / 7, 0, W / 7, H});
    // Three pixels in four are clear. If their colour were mixed into their white neighbours when
    // the picture is scaled, dark fringes would appear.
    root.addPicture(picture("dots.png", 8, [](int x, int y) { return (x + y) % 4 ? Pixel{} : opaqueWhite; }),
                    {100, 100, 90, 90});
    EXPECT_GE(darkest(shoot({666, 444})), 250);
}

TEST_F(RendererTest, FineDetailShrinksToItsAverage)
{
    // One column in four is white, so the average is 255 / 4, about 64. Picking single pixels
    // while shrinking 512 to 50 would give stripes of 0 and 255 instead.
    root.addPicture(picture("lines.png", 512, [](int x, int) { return x % 4 ? opaqueBlack : opaqueWhite; }),
                    {0, 0, 50, 50});
    const Image shot = shoot();
    for (int x = 0; x < 50; ++x)
        EXPECT_NEAR(shot.at(x, 25).g, 64, 4) << x;
}

TEST_F(RendererTest, ALargePictureTurnsClockwise)
{
    const std::string halves =
        picture("halves.png", 1400, [](int x, int) { return x < 700 ? opaqueRed : opaqueBlue; });
    // Turned clockwise by 80 degrees, the red left half comes to the top and the blue one to the
    // bottom. Turned the other way, they would change places.
    root.addPicture(halves, centred(screenCentre, 300, 300)).setRotation(80);
    const Image shot = shoot({1440, 960});
    for (const int x : {450, 720, 990}) {
        EXPECT_EQ(shot.at(x, 200), opaqueRed);
        EXPECT_EQ(shot.at(x, 760), opaqueBlue);
    }
}

TEST_F(RendererTest, AMaskShowsExactlyWhatItLetsTouchesReach)
{
    const std::string disc = picture("disc.png", 128, [](int x, int y) {
        return std::hypot(x - 64, y - 64) < 50 ? opaqueWhite : opaqueBlack;
    });
    const Node lit = root.addGroup().swallowTouches();
    // One half is a picture and the other a plain fill, so the mask is tested on both.
    lit.addPicture(picture("white.png", 480, [](int, int) { return opaqueWhite; }), {0, 0, 240, H});
    lit.addRect({240, 0, 240, H}, white);
    lit.setMask(Mask{disc, {128, 128}, {250, 150}, {2, 0.7}, 30});

    const Image shot = shoot();
    int reached = 0;
    // Tests every seventh pixel each way. One pixel is one unit here, so + 0.5 puts the touch in
    // the pixel's middle.
    for (int y = 0; y < shot.height; y += 7)
        for (int x = 0; x < shot.width; x += 7) {
            const bool reaches = lit.isOnTopAt({x + 0.5, y + 0.5});
            reached += reaches;
            // The edge is soft, so the limits overlap: a pixel of 100 passes either way, but a
            // bright one must be reachable and a dark one must not.
            EXPECT_TRUE(reaches ? shot.at(x, y).g > 60 : shot.at(x, y).g < 195) << x << " " << y;
        }
    // The disc's radius of 50, stretched by 2 and 0.7, gives half axes of 100 and 35, and pi * 100
    // * 35 / 49 is about 224. Without this count, a mask that hid everything would pass.
    EXPECT_NEAR(reached, 224, 15); // the ellipse's area over that of a cell
}

TEST_F(RendererTest, ALargePictureThatKeptOnlyItsTextureCanStillBeShrunk)
{
    const Node large =
        root.addPicture(picture("large.png", 600, [](int, int) { return opaqueRed; }), screenRect);
    // One Camera takes both shots, so the second finds the picture already loaded at its large
    // size and has to make the small one from that.
    Camera camera(desktop, {480, 320});
    camera.shoot(stage.frame().items);
    large.setSize({40, 40});
    EXPECT_EQ(camera.shoot(stage.frame().items).at(20, 20), opaqueRed);
}

// A renderer that keeps time, as a window's does, on an image.
struct OnTime {
    explicit OnTime(Desktop& desktop)
        : renderer(target.get(), desktop.resources, desktop.typesetter, desktop.masks,
                   Renderer::Pace::keepsTime)
    {
    }

    // As the window waits between frames, until there is nothing left to make.
    void waitForPictures()
    {
        // `prepare` returns true as long as something is left to do, and the sleep keeps the loop
        // from running hot in between.
        while (renderer.prepare({}))
            std::this_thread::sleep_for(1ms);
    }

    Image shown() const
    {
        // Works on a copy and makes it opaque, since the alpha left on the film is no part of what
        // a window shows and would spoil the comparison with `shoot`.
        Image shot = film;
        for (Pixel& pixel : shot.pixels)
            pixel.a = SDL_ALPHA_OPAQUE;
        return shot;
    }

    // The order matters: the surface lies over the film's pixels, `target` draws on the surface,
    // and `renderer` is built with `target`. They are destroyed the other way round.
    Image film{480, 320};
    sdl::Surface surface = sdl::surfaceOn(film);
    sdl::Renderer target{SDL_CreateSoftwareRenderer(surface.get())};
    Renderer renderer;
};

TEST_F(RendererTest, OnTimeALargePictureIsNeverReadAgainInAFrameAndIsThenDrawnExactly)
{
    // Fine red and blue columns, so a roughly shrunk picture differs from an exact one and the
    // last comparison can tell them apart.
    const Node large = root.addPicture(
        picture("large.png", 600, [](int x, int) { return x % 2 ? opaqueRed : opaqueBlue; }), screenRect);
    OnTime window(desktop);
    window.renderer.draw(stage.frame().items);

    // The small size needs a version of the picture that the first frame did not make. The frame
    // must go ahead without it, counting one in `standIns` and no reread.
    large.setSize({40, 40});
    window.renderer.draw(stage.frame().items);
    EXPECT_EQ(window.renderer.counts().rereads, 0);
    EXPECT_EQ(window.renderer.counts().standIns, 1);
    EXPECT_FALSE(window.renderer.takeRedraw());

    window.waitForPictures();
    // Now that the exact version is ready, the renderer asks for one more frame.
    EXPECT_TRUE(window.renderer.takeRedraw());
    window.renderer.draw(stage.frame().items);
    EXPECT_EQ(window.renderer.counts().rereads, 0);
    // The counts run on from frame to frame, so an unchanged 1 means that this frame was drawn
    // exactly.
    EXPECT_EQ(window.renderer.counts().standIns, 1);
    EXPECT_EQ(window.shown().pixels, shoot().pixels);
}

TEST_F(RendererTest, OnTimeALargePictureUnderAMaskIsNeverReadAgainInAFrameAndIsThenDrawnExactly)
{
    const std::string disc = picture("disc.png", 128, [](int x, int y) {
        return std::hypot(x - 64, y - 64) < 50 ? opaqueWhite : opaqueBlack;
    });
    const Node lit = root.addGroup();
    lit.addPicture(picture("large.png", 600, [](int x, int) { return x % 2 ? opaqueRed : opaqueBlue; }),
                   screenRect);
    OnTime window(desktop);
    window.renderer.draw(stage.frame().items);

    // Set only after the picture was drawn without a mask, so the next frame needs a masked
    // version that does not exist yet.
    lit.setMask(Mask{disc, {128, 128}, {240, 160}, {2, 2}, 0});
    window.renderer.draw(stage.frame().items);
    EXPECT_EQ(window.renderer.counts().rereads, 0);
    window.waitForPictures();
    EXPECT_TRUE(window.renderer.takeRedraw());
    window.renderer.draw(stage.frame().items);
    EXPECT_EQ(window.renderer.counts().rereads, 0);
    EXPECT_EQ(window.shown().pixels, shoot().pixels);
}

// A picture 480 pixels wide on a film as wide lies on whole pixels, where the cut must be exact.
TEST_F(RendererTest, OnTimeOnlyThePartOfAPictureWithInkIsDrawnAndItLooksTheSame)
{
    // A blue ground, so that a wrong cut or a fringe would show against it.
    root.addRect(screenRect, {0, 0, 1});
    // The square is 480 high on a film of 320, so 80 rows are lost above and below, while each of
    // its pixels still falls on one of the film's.
    root.addPicture(picture("clear.png", 480, [](int, int) { return Pixel{}; }), {0, -80, 480, 480});
    root.addPicture(picture("patch.png", 480,
                            [](int x, int y) {
                                // An opaque core of radius 30 in a half-clear ring that reaches to
                                // 40. On the film its centre is at (300, 200 - 80), so all of it
                                // is visible.
                                const double d = std::hypot(x - 300, y - 200);
                                return d < 40 ? Pixel{255, 0, 0, std::uint8_t(d < 30 ? 255 : 128)} : Pixel{};
                            }),
                    {0, -80, 480, 480});
    OnTime window(desktop);
    window.renderer.draw(stage.frame().items);
    window.waitForPictures();
    // Taken after the pictures are ready, so the difference holds the second frame alone. The blue
    // fill covers the whole film, yet adds nothing to `pixelsCovered`.
    const DrawCounts before = window.renderer.counts();
    window.renderer.draw(stage.frame().items);
    // The patch's 79 pixels of ink and a clear one at each side, and nothing of the clear picture.
    EXPECT_EQ((window.renderer.counts() - before).pixelsCovered, 81 * 81);
    EXPECT_EQ(window.shown().pixels, shoot().pixels);
}

TEST_F(RendererTest, OnTimeWhatACurtainHidesIsReadyWhenItLifts)
{
    root.addPicture(picture("below.png", 64, [](int, int) { return opaqueRed; }), screenRect);
    Image black(64, 64, opaqueBlack);
    // A JPEG has no transparency, so this curtain is certain to hide what lies beneath it.
    ASSERT_EQ(IMG_SaveJPG(sdl::surfaceOn(black).get(), scratchFile("curtain.jpg").c_str(), 90), 0);
    const Node curtain = root.addPicture(scratchResource("curtain.jpg"), screenRect);
    OnTime window(desktop);
    window.renderer.draw(stage.frame().items);
    // The one decode is the curtain's, as the hidden picture need not hold up the frame.
    EXPECT_EQ(window.renderer.counts().decodesWaitedFor, 1);

    window.waitForPictures();
    curtain.setAlpha(0.5);
    window.renderer.draw(stage.frame().items);
    // The picture below now shows through, and the unchanged count means that it was decoded while
    // the curtain still hid it.
    EXPECT_EQ(window.renderer.counts().decodesWaitedFor, 1);
    EXPECT_EQ(window.shown().at(240, 160), shoot().at(240, 160));
}

// A frame of each way of drawing: pictures clear and opaque, on whole pixels and not, turned and faded, of
// sides that are powers of two and not, and fills.
TEST_F(RendererTest, OnTimeEveryWayOfDrawingIsMetAfterTheFirstFrameSoThatNoneIsNewInPlay)
{
    OnTime window(desktop);
    EXPECT_FALSE(window.renderer.prepare({})); // nothing is drawn before the first frame is on the screen
    EXPECT_EQ(window.renderer.counts().quads, 0);

    // Partly clear and with sides that are powers of two. The other picture differs in both
    // respects, being opaque and 30 wide.
    const std::string square =
        picture("square.png", 64, [](int x, int) { return x % 2 ? opaqueRed : Pixel{}; });
    Image odd(30, 64, opaqueBlue);
    ASSERT_TRUE(odd.savePng(scratchFile("odd.png")));
    root.addPicture(square, {0, 0, 64, 64});
    root.addRect({100, 0, 50, 50}, {0, 0, 1, 0.5});
    window.renderer.draw(stage.frame().items);
    const auto firstFrame = window.renderer.counts().firstUses;
    EXPECT_EQ(firstFrame.size(), 2) << "the picture and the fill";

    window.waitForPictures();
    EXPECT_TRUE(window.renderer.isWarmedUp());
    EXPECT_GT(window.renderer.counts().msWarmingUp, 0);
    // None of these has been drawn before: a faded picture off the whole pixels, an opaque one on
    // them, a turned one and an opaque fill. Warming up must have met the state of each, so the
    // frame may report no first use.
    root.addPicture(scratchResource("odd.png"), {200.5, 10.25, 31, 65}).setAlpha(0.5);
    root.addPicture(scratchResource("odd.png"), {300, 100, 30, 64});
    root.addPicture(square, {100, 100, 64, 64}).setRotation(30);
    root.addRect({0, 200, 480, 120}, {0, 1, 0});
    window.renderer.draw(stage.frame().items);
    EXPECT_GT(window.renderer.counts().quads, 4);
    EXPECT_EQ(window.renderer.counts().firstUses, std::vector<std::string>{});
    EXPECT_EQ(window.shown().pixels, shoot().pixels);
}

TEST(RenderStates, EachNumberIsOneStateWithANameOfItsOwn)
{
    std::set<std::string> names;
    for (int index = 0; index < RenderState::count; ++index) {
        const RenderState state = RenderState::at(index);
        EXPECT_EQ(state.index(), index);
        // `insert` reports false for a name that is already in the set, so two states that share
        // one fail here.
        EXPECT_TRUE(names.insert(state.name()).second) << state.name();
    }
    RenderStates used;
    const RenderState fill = RenderState::fill(true);
    // As its name below tells, the flags stand for a first side that is a power of two, a second
    // that is not, and a tint.
    const RenderState turned{RenderState::Call::turned, SDL_BLENDMODE_ADD, true, false, true};
    // `use` gives a name when a state is new, and also when a known state follows another for the
    // first time. So the third call is news although both states are known, while the last two
    // repeat changes already seen: fill to turned, and turned to fill.
    EXPECT_EQ(used.use(fill), "translucent fill");
    EXPECT_EQ(used.use(turned), "additive 2^n x m texture turned, tinted");
    EXPECT_EQ(used.use(fill), "translucent fill after additive 2^n x m texture turned, tinted");
    EXPECT_EQ(used.use(turned), std::nullopt);
    EXPECT_EQ(used.use(fill), std::nullopt);
}

TEST(TextureCache, DropsWhatWasDrawnLongestAgoButNeverThePresentFrame)
{
    const Image image(10, 10);
    // Room for two images of 10 by 10, although three go in.
    TextureCache cache(2 * image.pixels.size() * sizeof(Pixel));
    for (const char* key : {"a", "b", "c"})
        cache.insert(key, Mipmap(image));
    // All three were put in during the present frame, so none may be dropped, although they exceed
    // the limit.
    EXPECT_FALSE(cache.trim());
    cache.beginFrame();
    // Finding a texture counts as drawing it in the new frame, which leaves "b" as the one drawn
    // longest ago.
    EXPECT_TRUE(cache.find("a") && cache.find("c"));
    EXPECT_TRUE(cache.trim());
    EXPECT_FALSE(cache.find("b"));
    EXPECT_TRUE(cache.find("a") && cache.find("c"));
}

} // namespace
} // namespace tesk
