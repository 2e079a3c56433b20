// The tube box's close-up: three tubes go into three of nine holes, and the lever then frees the lid.
//
// Targets: "hole1" to "hole9", row by row from the upper left, then "lever", "lid" and "brush".
#pragma once

#include "game/inventory/close_up.h"

namespace tesk {

class TubeBox {
public:
    explicit TubeBox(CloseUp& closeUp) : closeUp_(closeUp), record_(closeUp.record) {}

    void build();

private:
    void buildLock();
    void drawTubes();
    void tapHole(int hole);
    void pullLever();
    void moveLever(Vec2 to, Action then);
    void freeLid();
    void openLid();
    void takeBrush();

    CloseUp& closeUp_;
    Record& record_;
    Node closedBox_, tubes_, lever_;
    Node lockHotspots_, leverHotspot_;
};

} // namespace tesk
