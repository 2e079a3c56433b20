// An X server without a monitor, and the hands and eyes of someone who sits at it. It has no window manager,
// so what one would do for the user is done here.
#pragma once

#include "engine/geometry.h"
#include "process.h"

#include <vector>

struct _XDisplay;

namespace tesk {

class VirtualScreen {
public:
    // Sets DISPLAY, so that programs started from now on come here.
    VirtualScreen();
    ~VirtualScreen();

    // Waits for the game's window, which all that follows is about. Points are its pixels.
    void findWindow();
    void click(Vec2 at);
    void resize(Vec2 size);
    // As the close button in a title bar does.
    void close();
    // As a click on the window, or on another one, does to the keyboard's focus.
    void focus(bool isOnTheGame);
    // The mean of red, green and blue over an area, from 0 to 255.
    double brightness(Rect area);
    // Every pixel of an area, to be compared with another moment's.
    std::vector<unsigned long> pixels(Rect area);

private:
    Process server_;
    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
};

} // namespace tesk
