// The whole real game without a window, on a virtual clock. It can be touched, left to run and looked at,
// and nothing else: there is no way to set a flag or to jump to a scene. docs/driving.md lists the commands.
#pragma once

#include "desktop/desktop.h"
#include "desktop/graphics/camera.h"
#include "game/start/game.h"

#include <iosfwd>

namespace tesk {

class Driver {
public:
    enum class Hearing { off, on };

    // With hearing on, the real mix is rendered while time passes.
    explicit Driver(const Options& options, Hearing hearing = Hearing::off);
    ~Driver();

    // Runs one command a line. The first that fails throws std::runtime_error with its line and the reason.
    void runScript(std::istream& script, int firstLine = 1);
    void run(const std::string& script, int firstLine = 1);

    // The commands, for callers in C++. They throw when they fail.
    void finger(TouchPhase phase, Vec2 at);
    void tap(Vec2 at);
    void touch(const std::string& target);
    void select(int number);
    void wait(Ms time);
    void settle();
    bool isInputFree(); // what `settle` waits for
    void answerAlert(int button);
    Image shot(bool withOutlines = false);

    // The state, or the piece of it at a JSON pointer. Throws if there is nothing there.
    Json state(const std::string& pointer = "");
    // Starts the state's `sounds` and `urls` afresh.
    void forgetEvents();
    // Interleaved stereo at Speaker::loopbackRate, since the last call.
    std::vector<float> takeHeard();

    const std::vector<std::string>& urls() const { return urls_; }
    Desktop& desktop() { return desktop_; }

private:
    PixelSize size_;
    std::vector<std::string> urls_;
    std::vector<float> heard_;
    std::unique_ptr<Speaker> speaker_;
    Desktop desktop_;
    Game game_;
    std::optional<Camera> camera_; // made for the first shot
};

} // namespace tesk
