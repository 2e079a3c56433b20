// The switch of the touch blocker, and the guard over the slow black-out of the fall.
#pragma once

#include "engine/scheduler.h"
#include "game/record/scene.h"

namespace tesk {

struct SharedObjects;

class Util {
public:
    explicit Util(const SharedObjects& shared) : shared_(shared) {}
    Util(const Util&) = delete;

    // Blocks every touch, those on the menu too. Calls do not nest.
    void disableScreen(bool disabled);
    // Also true while the blocker is seen as a curtain, which takes every touch as well.
    bool isScreenDisabled() const;

    // Stops a black-out that has begun and lifts its curtain, unless the arriving scene is one of the fall's.
    void validateBlackOutScene(Scene arriving);

    // Emptied by the guard alone, not by the tween's own end.
    std::optional<Task> blackOutTween;

private:
    const SharedObjects& shared_;
};

} // namespace tesk
