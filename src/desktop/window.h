// The game's window, and the loop that feeds the engine with real time, the mouse and system events.
#pragma once

#include "desktop/desktop.h"
#include "desktop/graphics/renderer.h"
#include "desktop/sound/speaker.h"

#include <future>

namespace tesk {

class Window {
public:
    // Throws std::runtime_error when there is no display or no resource folder.
    explicit Window(const Options& options);

    Desktop& desktop() { return desktop_; }
    // Returns when the window is closed or the process is told to end.
    void run();

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Surroundings surroundings();
    bool browse(const std::string& url);
    void setIcon();

    Ms gameTime() const;
    std::optional<Ms> present();
    void waitForEvents(std::optional<Ms> until);
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void touch(TouchPhase phase, int x, int y);
    void suspend();
    void resume();

    Video video_;
    std::future<std::unique_ptr<Speaker>> openingSpeaker_; // while the window opens
    sdl::Window window_;
    sdl::Renderer target_;
    std::unique_ptr<Speaker> speaker_;
    Desktop desktop_;
    Renderer renderer_;

    std::optional<DisplayList> shown_;  // none when the window must be painted whatever it shows
    std::vector<std::string> upcoming_; // of the last frame
    Ms epoch_{0};                       // the real time at which the game's clock would have read zero
    Ms nextFrame_{0};
    std::optional<Vec2> finger_;
    Ms firstFrame_{0};
    bool hasShown_ = false;
    bool hasWarmedUp_ = false;
    bool suspended_ = false;
    bool closing_ = false;
};

} // namespace tesk
