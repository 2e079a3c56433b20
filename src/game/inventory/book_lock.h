// The four letter dials of the book's lock, seen from close by.
//
// Targets: "dial1Back", "dial1Forward" and so on to the fourth dial, and "lockBack".
#pragma once

#include "game/inventory/close_up.h"

namespace tesk {

class BookLock {
public:
    // `backToCover` runs when the player steps back, and a moment after the lock has opened.
    BookLock(CloseUp& closeUp, Action backToCover);

    void view();

private:
    void addDial(int dial);
    void addStepButton(int dial, int step, Node letter);
    void turn(int dial, int step);
    void open();
    void leave();

    CloseUp& closeUp_;
    Record& record_;
    Action backToCover_;
    Node group_, openState_, controls_;
};

} // namespace tesk
