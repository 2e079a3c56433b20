/*
 * Runs Xvfb as a child process and works on it in two ways: xdotool finds the window and clicks,
 * while Xlib resizes, closes, focuses and reads pixels. findWindow has to come before the other
 * calls, since window_ is 0 until then.
 */
#include "screen.h"

#include <regex>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tesk {
namespace {

// Cuts the fraction off: 12.9 becomes "12".
std::string whole(double number)
{
    return std::to_string(long(number));
}

} // namespace

VirtualScreen::VirtualScreen()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"})
{
    // The server picks a free display, and prints its number on a line of its own when it is ready.
    const std::regex numberLine("(?:^|\n)([0-9]+)\n");
    // The match refers into this string, so it has to live outside the lambda and as long as
    // number is used.
    std::string output;
    std::smatch number;
    waitUntil("Xvfb", [&] {
        // A server that has ended stops the wait as well, so its failure is reported at once.
        return std::regex_search(output = server_.output(), number, numberLine) || server_.hasEnded();
    });
    // A printed 7 becomes ":7". XOpenDisplay below reads it from here, and later child processes
    // inherit it.
    setenv("DISPLAY", (":" + number.str(1)).c_str(), true);
    // Either of these variables could lead an SDL program past this display.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    if (number.empty() || !(display_ = XOpenDisplay(nullptr)))
        throw std::runtime_error("Xvfb gives no display:\n" + output);
}

VirtualScreen::~VirtualScreen()
{
    // The body of the destructor runs before server_ is destroyed, so the connection closes while
    // the server is still up.
    XCloseDisplay(display_);
}

void VirtualScreen::findWindow()
{
    // --sync waits until there is a match, and the anchors keep out longer titles that merely
    // contain the name.
    Process search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tesk$"});
    search.finish();
    window_ = std::stoul(search.output());
}

void VirtualScreen::click(Vec2 at)
{
    Process(
        {"xdotool", "mousemove", "--window", std::to_string(window_), whole(at.x), whole(at.y), "click", "1"})
        .finish();
}

void VirtualScreen::resize(Vec2 size)
{
    XMoveResizeWindow(display_, window_, 0, 0, unsigned(size.x), unsigned(size.y));
    // Sends the buffered request and returns once the server has handled it.
    XSync(display_, False);
}

// The game gets a message and can shut down in its own way; destroying the window from here would
// leave it no choice.
void VirtualScreen::close()
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    XSendEvent(display_, window_, False, NoEventMask, &event);
    XSync(display_, False);
}

void VirtualScreen::focus(bool isOnTheGame)
{
    // None takes the focus from every window, so key presses are dropped.
    XSetInputFocus(display_, isOnTheGame ? window_ : None, RevertToNone, CurrentTime);
    XSync(display_, False);
}

double VirtualScreen::brightness(Rect area)
{
    double sum = 0;
    // Adds the three low bytes of each pixel, in whichever order the colours stand: 0xff8000 gives
    // 255 + 128 + 0 = 383, a mean of about 127.7.
    for (const unsigned long pixel : pixels(area))
        for (const int shift : {0, 8, 16})
            sum += double(pixel >> shift & 0xff);
    return sum / (3.0 * area.width * area.height);
}

std::vector<unsigned long> VirtualScreen::pixels(Rect area)
{
    XImage* image = XGetImage(display_, window_, int(area.left), int(area.top), unsigned(area.width),
                              unsigned(area.height), AllPlanes, ZPixmap);
    std::vector<unsigned long> all;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            all.push_back(XGetPixel(image, x, y));
    // XGetImage leaves the image to its caller, so it is freed once the pixels are copied.
    XDestroyImage(image);
    return all;
}

} // namespace tesk
