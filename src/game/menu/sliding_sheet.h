// A group that slides down over the screen and up again, with the touch blocker on while it moves.
#pragma once

#include "engine/scheduler.h"

namespace tesk {

class Util;

class SlidingSheet {
public:
    // Puts a backdrop at alpha 0 into the group, which keeps touches from what lies below.
    SlidingSheet(Node group, Scheduler& clock, Util& util);
    SlidingSheet(const SlidingSheet&) = delete;

    // Each takes over from a slide that is still running, whose `onArrival` is then dropped.
    void slideIn(double y);
    void slideOut(Ms time, Action onArrival);

    const Node group, backdrop;

private:
    void slide(double y, Ms time, Action onArrival);

    Scheduler& clock_;
    Util& util_;
    Task slide_;
};

} // namespace tesk
