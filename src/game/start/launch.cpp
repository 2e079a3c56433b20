/*
 * Leads from a bare device to the title or the consent question. `prepareDevice` comes first and
 * needs no modules. `launch` then puts up the splash and books the later steps on the game's
 * clock, so it returns at once and nothing here waits. When the splash ends, `leaveSplash` takes
 * one of two ways: it asks for consent, or it starts the adverts and books the title.
 */
#include "game/start/launch.h"

#include "engine/log.h"
#include "game/debug/global_checker.h"
#include "game/debug/scene_trace.h"
#include "game/services/build_config.h"
#include "game/start/modules.h"

#include <stdexcept>

namespace tesk {
namespace {

// Counted from the launch, as is `splashTime`, so the prompt comes halfway through the splash.
constexpr Ms trackingPromptDelay = 2000ms;
constexpr Ms splashTime = 4000ms;
constexpr Ms splashFadeTime = 500ms;
// Gives the adverts time to load before the title can ask for one.
constexpr Ms titleDelay = 3500ms;
constexpr Ms titleFadeTime = 1500ms;

Node addSplash(Node stage)
{
    // Rectangle and picture share a group, so that they fade as one and go with one `remove`. The
    // picture is a square of side H, and the rectangle fills the screen around it.
    const Node splash = stage.addGroup().named("splash");
    splash.addRect(fullScreen);
    splash.addPicture("SplashScreen.png", centred(screenCentre, H, H));
    return splash;
}

// The game does not wait for the answer, and keeps only the first that it ever gets.
void askForTracking(Modules& game)
{
    // The answer may come at any later time, so the record has to outlive the dialog.
    game.platform.dialogs.requestTracking([&setting = game.record.setting](const std::string& status) {
        if (!setting.att_status)
            setting.att_status = status;
    });
}

void leaveSplash(Modules& game, Node splash)
{
    game.clock.tween(splash,
                     {.alpha = 0, .time = splashFadeTime, .onComplete = [splash] { splash.remove(); }});
    // When the question is due, the advert keys go to it, and neither the adverts nor the title
    // are started here.
    if (game.consent.isDue()) {
        game.consent.ask(config::advertKeys);
        return;
    }
    game.pubmesh.init(config::advertKeys);
    // Counted from the end of the splash, so the title begins to fade in 4000 + 3500 = 7500 ms
    // after the launch.
    game.clock.after(titleDelay,
                     [&game] { game.scenes.go(Scene::title, SceneEffect::crossFade, titleFadeTime); });
}

} // namespace

void prepareDevice(Device& device)
{
    device.hideSystemBars();
    device.keepAwake();

    const DeviceInfo& info = device.info();
    log("{} {} on {} ({}), {}", config::appName, config::appVersion, info.model, info.architecture,
        device.isOnline() ? "online" : "offline");
    log("screen {} x {} pixels, {:.0f} x {:.0f} units", info.pixels.x, info.pixels.y, info.actualContent.x,
        info.actualContent.y);
}

void launch(Modules& game)
{
    const Node splash = addSplash(game.engine.stage.root());
    // Handed over while the splash still covers the stage, long before the title is shown.
    game.engine.stage.upcoming = game.title.firstPictures();
    if (game.device.platform == PlatformName::ios)
        game.clock.after(trackingPromptDelay, [&game] { askForTracking(game); });
    game.clock.after(splashTime, [&game, splash] { leaveSplash(game, splash); });
}

void switchOnTool(Modules& game, const std::string& name)
{
    constexpr Color overDarkRooms{0.4, 1, 0.4};
    if (name == "fps") {
        // Naming the tool twice keeps the first meter.
        if (!game.fps)
            game.fps.emplace(game.engine, game.platform.meters, Fps::Options{.color = overDarkRooms});
    } else if (name == "globalChecker") {
        initGlobalChecker(game.engine, game.shared);
    } else if (name == "sceneTrace") {
        setSceneTrace(game.engine.scenes);
    } else {
        throw std::runtime_error("there is no developer tool called " + name);
    }
}

} // namespace tesk
