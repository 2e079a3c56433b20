#include "desktop/window.h"

#include "desktop/graphics/letterbox.h"
#include "desktop/system/host.h"
#include "engine/log.h"

#include <utility>

namespace tesk {
namespace {

constexpr Ms decodingPoll = 5ms;

Ms realTime()
{
    return Ms(SDL_GetTicks64());
}

std::optional<Ms> earlier(std::optional<Ms> a, std::optional<Ms> b)
{
    return a && b ? std::min(a, b) : a ? a : b;
}

// The usual size, or less if that would crowd the screen.
PixelSize comfortableSize()
{
    constexpr double largestShare = 0.9;
    double scale = Options::usualSize.width / W;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0)
        scale = std::min({scale, largestShare * screen.w / W, largestShare * screen.h / H});
    return {int(W * scale), int(H * scale)};
}

sdl::Window openWindow(PixelSize size)
{
    const auto open = [&](Uint32 flags) {
        return sdl::Window(SDL_CreateWindow("Tesk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            size.width, size.height,
                                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags));
    };
    // Without the flag the renderer would close the window and open another.
    sdl::Window window = open(SDL_WINDOW_OPENGL);
    if (!window)
        window = open(0);
    if (!window)
        throw sdl::error("cannot open a window");
    return window;
}

sdl::Renderer rendererFor(SDL_Window* window)
{
    sdl::Renderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer)
        throw sdl::error("cannot draw in the window");
    return renderer;
}

} // namespace

Window::Video::Video()
{
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"); // until the game asks otherwise

    // Left to itself, SDL would fall back on a driver that shows nothing.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw std::runtime_error("there is no display");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("DISPLAY") ? "x11,wayland" : "wayland");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw sdl::error("there is no display");
    SDL_StopTextInput();
}

Window::Window(const Options& options)
    : openingSpeaker_(std::async(std::launch::async, Speaker::open)),
      window_(openWindow(options.size.value_or(comfortableSize()))), target_(rendererFor(window_.get())),
      speaker_(openingSpeaker_.get()), desktop_(options, surroundings()),
      renderer_(target_.get(), desktop_.resources, desktop_.typesetter, desktop_.masks,
                Renderer::Pace::keepsTime)
{
}

Surroundings Window::surroundings()
{
    return {speaker_.get(),
            {.hasNetwork = host::hasNetwork,
             .browse = [this](const std::string& url) { return browse(url); },
             .keepAwake = SDL_DisableScreenSaver}};
}

bool Window::browse(const std::string& url)
{
    // The resume that follows comes from the desktop's BrowserReturn.
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    log("Could not open {}: {}", url, SDL_GetError());
    return false;
}

void Window::setIcon()
{
    if (const auto file = desktop_.resources.find("icon.png"))
        SDL_SetWindowIcon(window_.get(), sdl::surfaceOn(Image::load(*file)).get());
}

void Window::run()
{
    Engine& engine = desktop_.engine;
    engine.systemEvent(SystemEventType::start);
    epoch_ = realTime() - engine.clock.now();
    while (!closing_) {
        auto due = earlier(earlier(present(), desktop_.mixer.update()), engine.clock.nextDue());
        if (renderer_.prepare(upcoming_))
            due = earlier(due, gameTime() + decodingPoll);
        if (!std::exchange(hasWarmedUp_, renderer_.isWarmedUp()) && hasWarmedUp_)
            log("every way of drawing met, in {:.0f} ms, {} ms after the first frame",
                renderer_.counts().msWarmingUp, (realTime() - firstFrame_).count());
        if (renderer_.takeRedraw()) {
            shown_.reset();
            due = gameTime();
        }
        waitForEvents(suspended_ ? std::nullopt : due);
    }
    suspend();
    engine.systemEvent(SystemEventType::exit);
}

Ms Window::gameTime() const
{
    return suspended_ ? desktop_.engine.clock.now() : realTime() - epoch_;
}

// Draws the frame if it differs from the one on show, and says when the next one is due.
std::optional<Ms> Window::present()
{
    const Scheduler& clock = desktop_.engine.clock;
    if (shown_ && clock.now() < nextFrame_)
        return nextFrame_; // a drag or a fade of sound wakes the loop more often than frames are due

    Stage::Frame frame = desktop_.engine.nextFrame();
    upcoming_ = std::move(frame.upcoming);
    const bool changed = frame.items != shown_;
    if (changed) {
        renderer_.draw(frame.items);
        SDL_RenderPresent(target_.get());
        desktop_.meters.setTextureBytes(renderer_.textureBytes());
        if (!std::exchange(hasShown_, true)) {
            log("first frame shown");
            firstFrame_ = realTime();
            setIcon(); // after the first frame, which need not wait for it
        }
        shown_ = std::move(frame.items);
    }
    if (changed || frame.animated)
        nextFrame_ = clock.now() + frameTime;
    return frame.animated ? std::optional(nextFrame_) : std::nullopt;
}

void Window::waitForEvents(std::optional<Ms> until)
{
    SDL_Event event;
    const int timeout = until ? int(std::max(*until - gameTime(), 0ms).count()) : -1;
    bool hasEvent = SDL_WaitEventTimeout(&event, timeout);
    desktop_.engine.clock.advanceTo(gameTime());
    for (; hasEvent; hasEvent = SDL_PollEvent(&event))
        handle(event);
}

// SDL reports the first finger on a touch screen as the mouse, and SIGINT and SIGTERM as SDL_QUIT.
void Window::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: closing_ = true; break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_MOUSEMOTION: touch(TouchPhase::moved, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended, event.button.x,
                  event.button.y);
        break;
    case SDL_RENDER_DEVICE_RESET:
        renderer_.forgetTextures();
        shown_.reset();
        break;
    }
}

void Window::handle(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: shown_.reset(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: suspend(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: resume(); break;
    }
}

void Window::touch(TouchPhase phase, int x, int y)
{
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    const Vec2 at = letterbox(size).inverse()({x + 0.5, y + 0.5});
    if (phase == TouchPhase::began ? !screenRect.contains(at) : !finger_)
        return;

    resume(); // not every window manager gives the focus with a click
    finger_ = phase == TouchPhase::ended ? std::nullopt : std::optional(at);
    desktop_.engine.touch({phase, at});
    if (phase != TouchPhase::moved)
        nextFrame_ = 0ms; // the answer to a tap does not wait for the next beat of the falling snow
}

void Window::suspend()
{
    if (suspended_)
        return;
    if (const auto at = std::exchange(finger_, std::nullopt))
        desktop_.engine.touch({TouchPhase::cancelled, *at});
    suspended_ = true;
    if (speaker_)
        speaker_->setPaused(true);
    desktop_.engine.systemEvent(SystemEventType::suspend);
}

void Window::resume()
{
    if (!suspended_)
        return;
    suspended_ = false;
    epoch_ = realTime() - desktop_.engine.clock.now();
    if (speaker_)
        speaker_->setPaused(false);
    desktop_.engine.systemEvent(SystemEventType::resume);
}

} // namespace tesk
