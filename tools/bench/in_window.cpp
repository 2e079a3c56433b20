// The measurements that draw: the game on the driver's clock, and the bare loop that it is compared with.
#include "bench/measures.h"
#include "desktop/graphics/renderer.h"
#include "desktop/system/host.h"
#include "desktop/system/temporary_folder.h"
#include "drive/driver.h"
#include "engine/log.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <set>
#include <thread>
#include <unistd.h>

namespace tesk::bench {
namespace {

// Plays a script through the game on the real renderer, timing every drawn frame and every tap
// that changes the scene, and replays the pictures of those taps with plain SDL for comparison.
// ShownGame joins one Driver, which moves the game's clock, to one Renderer with a window. Its
// callers move the game, call `draw`, then give the spare time to `idle`, so that decoding ahead
// stays outside the timed parts. Each `draw` replaces `cost`, which therefore has to be read
// before the next one. The moves that `playThrough` returns are the input of `bareLoop`.
constexpr Ms pauseBetweenTaps = 500ms;

double millisecondsOf(const Action& work)
{
    // A steady clock never steps back when the machine's time is set, so a difference cannot come
    // out negative.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What a frame or a move did beyond drawing what was ready: only what it did at all, so that it reads short.
Json workOf(const DrawCounts& c)
{
    // An explicit object, because callers hand the result to `update`, which throws on the null
    // that a default Json holds, and often nothing was counted at all.
    Json work = Json::object();
    const auto add = [&](const char* key, auto value) {
        // Leaving out a zero loses nothing: the readers in main.cpp fetch these keys with a
        // default of 0.
        if (value != 0)
            work[key] = value;
    };
    add("decodesWaitedFor", c.decodesWaitedFor);
    add("msWaited", c.msWaited);
    add("decodesAhead", c.decodesAhead);
    add("rereads", c.rereads);
    add("halvings", c.halvings);
    add("uploads", c.uploads);
    add("uploadBytes", c.uploadBytes);
    add("texts", c.texts);
    add("shapes", c.shapes);
    add("maskedPieces", c.maskedPieces);
    add("evictions", c.evictions);
    add("quads", c.quads);
    add("pixelsCovered", c.pixelsCovered);
    add("msFirstUses", c.msFirstUses);
    add("msWarmingUp", c.msWarmingUp);
    if (!c.stalls.empty())
        work["stalls"] = c.stalls;
    if (!c.firstUses.empty())
        work["firstUses"] = c.firstUses;
    return work;
}

std::string shortName(const std::string& scene)
{
    // "scene.escape.main_b" gives "main_b". Without a dot `rfind` returns npos, and npos + 1 wraps
    // to 0, so the name comes back whole.
    return scene.substr(scene.rfind('.') + 1);
}

double residentMegabytes()
{
    // statm counts in pages, total size first and resident size second. With pages of 4096 bytes,
    // 25,600 resident pages give 104.9, as a megabyte here is a million bytes.
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Finding a target by its name is the driver's work, not the game's, so it is done before the clock starts.
std::string asTap(const std::string& command, const Stage& stage)
{
    // The whole line has to match: with a target "door" at 30, 240, "touch door" becomes "tap 30
    // 240". A line that matches no target goes to the driver unchanged.
    for (const auto& [name, at] : stage.targets())
        if (command == "touch " + name)
            return fmt::format("tap {} {}", at.x, at.y);
    return command;
}

struct Screen {
    Screen()
    {
        const auto [width, height] = Options::usualSize;
        // Each step runs only if the one before it worked, so the single check of `target` at the
        // end catches a failure of any of the three.
        if (SDL_Init(SDL_INIT_VIDEO) == 0)
            window.reset(SDL_CreateWindow("tesk-bench", 0, 0, width, height, SDL_WINDOW_OPENGL));
        if (window)
            target.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        if (!target)
            throw sdl::error("cannot open a window");
    }

    // Reading a pixel back makes sure that the frame has been drawn, and not merely queued.
    void finish()
    {
        // The read has to come before the present, after which the contents of the back buffer are
        // undefined. One pixel is enough to wait for the queued drawing and costs next to no
        // copying.
        Pixel pixel;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(target.get(), &corner, sdl::pixelFormat, &pixel, sizeof pixel);
        SDL_RenderPresent(target.get());
    }

    // The order matters: members are destroyed in reverse, so the renderer goes while its window
    // still exists.
    sdl::Window window;
    sdl::Renderer target;
};

class ShownGame {
public:
    // Draws as the window does: only what differs from the frame on show. `cost` tells how it went.
    bool draw()
    {
        // The renderer's counts only add up over its life, so the work of one draw is the
        // difference between two readings.
        const DrawCounts before = renderer_.counts();
        Stage::Frame frame;
        // This assignment starts `cost` afresh. If the frame turns out to be unchanged, `list`
        // stays its only entry.
        cost = {{"list", millisecondsOf([&] { frame = engine.nextFrame(); })}};
        // Taken over before the comparison below, so that `animated` and the pictures to prepare
        // are up to date even when nothing is drawn.
        animated = frame.animated;
        upcoming_ = std::move(frame.upcoming);
        if (frame.items == shown_)
            return false;
        cost["draw"] = millisecondsOf([&] { renderer_.draw(frame.items); });
        if (!firstDrawn_)
            firstDrawn_ = std::chrono::steady_clock::now();
        // Timed apart from `draw`, so that main.cpp can subtract the wait for the screen from the
        // game's own work.
        cost["shown"] = millisecondsOf([&] { screen_.finish(); });
        cost["items"] = frame.items.size();
        cost.update(workOf(renderer_.counts() - before));
        shown_ = std::move(frame.items);
        return true;
    }

    // Time in which the window would wait, cut short once nothing more would be decoded in it. What was made
    // ready in it goes into `cost`.
    void idle(Ms time)
    {
        const DrawCounts before = renderer_.counts();
        const auto end = std::chrono::steady_clock::now() + time;
        // `prepare` is asked before the clock, so it runs once even if `time` is zero or negative,
        // as after a frame that took longer than its share.
        while (renderer_.prepare(upcoming_) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(5ms);
        // Forgetting the list on show makes the next `draw` find a difference and draw again, even
        // if the game's list has stayed the same.
        if (renderer_.takeRedraw())
            shown_.clear();
        // Kept apart from `cost`, which still describes the last draw after the pause.
        prepared = workOf(renderer_.counts() - before);
        // Filled once, while still empty. It counts from the first drawn frame, so a frame must
        // have been drawn before the renderer reports that it is warmed up.
        if (renderer_.isWarmedUp() && warmedUp.empty())
            warmedUp = {{"ms", renderer_.counts().msWarmingUp},
                        {"afterFirstFrame", std::chrono::duration<double, std::milli>(
                                                std::chrono::steady_clock::now() - *firstDrawn_)
                                                .count()},
                        {"gameMs", engine.clock.now().count()}};
    }

    // The order of these members matters: the folder outlives the driver that saves into it, and
    // the engine, the screen and the driver's desktop all exist before the renderer that is built
    // from them.
    TemporaryFolder saves;
    Driver driver{Options{.dataDir = saves.path()}};
    Engine& engine = driver.desktop().engine;
    bool animated = false;
    Json cost, prepared;
    Json warmedUp; // what meeting every way of drawing cost, and when it was done

    std::size_t textureBytes() const { return renderer_.textureBytes(); }

private:
    Screen screen_;
    Renderer renderer_{screen_.target.get(), engine.resources, driver.desktop().typesetter,
                       driver.desktop().masks, Renderer::Pace::keepsTime};
    DisplayList shown_;
    std::vector<std::string> upcoming_;
    std::optional<std::chrono::steady_clock::time_point> firstDrawn_;
};

} // namespace

Json playThrough(const std::string& script)
{
    ShownGame game;
    Json moves = Json::array(), frames = Json::object();
    std::string scene;
    Ms sceneStart{0};
    Json highest = {{"mb", 0.0}};
    // Updates the current scene and its start, then the memory record. `scene` changes nowhere
    // else, so until this is called it still names the scene before a tap.
    const auto noteScene = [&] {
        if (game.engine.scenes.current() != scene) {
            scene = game.engine.scenes.current();
            sceneStart = game.engine.clock.now();
        }
        if (const double resident = residentMegabytes(); resident > highest["mb"].get<double>())
            highest = {{"mb", resident},
                       {"scene", shortName(scene)},
                       {"into", (game.engine.clock.now() - sceneStart).count()},
                       {"textureMb", double(game.textureBytes()) / 1e6}};
    };
    const auto runFrames = [&](const std::function<bool()>& goOn) {
        // Each round moves the game by exactly one frame time, however long the drawing really
        // took, so a slow machine plays the same frames as a fast one.
        while (goOn()) {
            bool drawn = false;
            double gameMs = 0;
            const double ms = millisecondsOf([&] {
                gameMs = millisecondsOf([&] { game.driver.wait(frameTime); });
                drawn = game.draw();
            });
            // Comes before the frame is filed, so a frame that enters a new scene counts for that
            // scene, with `into` at 0.
            noteScene();
            if (drawn && !scene.empty()) {
                Json frame = {
                    {"ms", ms}, {"game", gameMs}, {"into", (game.engine.clock.now() - sceneStart).count()}};
                frame.update(game.cost);
                frames[shortName(scene)].push_back(frame);
            }
            // The fraction is cut off: after 3.7 ms of work, 3 are taken from the frame time.
            game.idle(frameTime - Ms(long(ms)));
        }
    };

    std::ifstream lines(script);
    std::set<std::string> watched;
    for (std::string line; std::getline(lines, line);) {
        noteScene();
        if (line == "settle") {
            runFrames([&] { return !game.driver.isInputFree(); });
        } else if (line.starts_with("wait ")) {
            // "wait 1300" leaves "1300" after its first five characters. The wait is in game time
            // and ends with the first frame that reaches it.
            const Ms end = game.engine.clock.now() + Ms(std::stoi(line.substr(5)));
            runFrames([&] { return game.engine.clock.now() < end; });
        } else if (!line.empty() && !line.starts_with('#') && !line.starts_with("expect")) {
            const std::string command = asTap(line, game.engine.stage);
            const double ms = millisecondsOf([&] {
                game.driver.run(command);
                game.draw();
            });
            // `scene` is still the one from before the tap, so this keeps only the taps that led
            // elsewhere and can name both ends of the move.
            if (game.engine.scenes.current() != scene) {
                Json move = {{"name", shortName(scene) + " > " + shortName(game.engine.scenes.current())},
                             {"ms", ms},
                             {"pictures", game.driver.state("/pictures")}};
                move.update(game.cost);
                moves.push_back(move);
            }
        }
        game.idle(pauseBetweenTaps);
        noteScene();
        // Snow, steam and fire go on while the script does not wait, so each gets a second of its own.
        if (game.animated && game.driver.isInputFree() && watched.insert(game.engine.scenes.current()).second)
            runFrames([count = 0]() mutable { return count++ < framesPerSecond; });
    }
    return {{"moves", moves}, {"frames", frames}, {"highest", highest}, {"warmedUp", game.warmedUp}};
}

Json bareLoop(const Json& moves)
{
    Screen screen;
    const float scale = Options::usualSize.width / W;
    Json times = Json::array();
    for (const Json& move : moves)
        times.push_back(millisecondsOf([&] {
            SDL_RenderClear(screen.target.get());
            for (const Json& picture : move["pictures"]) {
                const std::string file = host::resourceFolder() + "/" + picture["path"].get<std::string>();
                // Loaded and released inside the timed part, so every move pays in full for
                // decoding and uploading, even for a picture that the last one showed.
                const sdl::Texture texture(IMG_LoadTexture(screen.target.get(), file.c_str()));
                const auto pixels = [&](const char* key) { return picture[key].get<float>() * scale; };
                const SDL_FRect area{pixels("left"), pixels("top"), pixels("width"), pixels("height")};
                SDL_RenderCopyF(screen.target.get(), texture.get(), nullptr, &area);
            }
            screen.finish();
        }));
    return {{"ms", times}};
}

void bareLaunch()
{
    Screen screen;
    const sdl::Texture splash(
        IMG_LoadTexture(screen.target.get(), (host::resourceFolder() + "/SplashScreen.png").c_str()));
    SDL_RenderCopy(screen.target.get(), splash.get(), nullptr, nullptr);
    SDL_RenderPresent(screen.target.get());
    log("first frame shown");
    // Sleeps between events, and ends on a quit or when SDL_WaitEvent fails and returns 0.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;)
        continue;
}

Json tour(int sceneChanges)
{
    // More pictures than the cache holds, so that it has to let go all the time.
    constexpr const char* round[] = {"door",     "arrowBottom", "wall_box",   "arrowBottom", "arrowRight",
                                     "cabinet",  "arrowBottom", "vice",       "arrowBottom", "arrowRight",
                                     "elevator", "arrowBottom", "arrowRight", "desk",        "arrowBottom",
                                     "stove",    "arrowBottom", "arrowRight", "arrowTop",    "arrowBottom"};
    ShownGame game;
    game.driver.run(
        "settle \n touch new_game \n settle \n wait 1300 \n touch book \n wait 600 \n touch page \n"
        "wait 13800 \n touch removeTutorialBtn \n settle \n touch arrowBottom");
    double early = 0;
    for (int change = 0; change < sceneChanges; ++change) {
        // The names wrap around, so the round has to end where its first name can be touched
        // again. It has 20 names, and 10,000 changes make 500 rounds.
        game.driver.touch(round[change % std::size(round)]);
        game.draw();
        // The pause is given twice: here as real time for decoding, cut short when nothing is left
        // to decode, and on the next line as time on the game's clock.
        game.idle(pauseBetweenTaps);
        game.driver.wait(pauseBetweenTaps);
        game.driver.forgetEvents();
        // The tenth is rounded down, so with fewer than ten changes the early reading is taken
        // after the first.
        if (change == sceneChanges / 10)
            early = residentMegabytes();
    }
    return {{"early", early}, {"late", residentMegabytes()}};
}

} // namespace tesk::bench
