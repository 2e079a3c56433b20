// The two ways out through the book's first spread: into the interlude, and home to the true ending.
//
// A warp takes the controls away and turns the touch blocker on. Undoing that is left to the scenes.
#pragma once

#include "game/inventory/close_up.h"
#include "game/record/scene.h"

namespace tesk {

class Scenes;
class Util;
struct SharedObjects;

class BookWarps {
public:
    struct Surroundings {
        const SharedObjects& shared;
        Scenes& scenes;
        Util& util;
        // Hides the menu button, the sub button and the banner.
        Action hideOtherControls;
    };

    enum class Slot { page1, page2 };

    BookWarps(CloseUp& closeUp, Surroundings surroundings);

    // The first time, the page has a moment to be seen in its place.
    void toInterlude(bool isFirstTime);
    void toTrueEnd(Slot slot);
    // Undoes what a warp did to the spreads.
    void restoreSpreads() const;

private:
    void hideHud();
    void arrive(Scene scene);

    CloseUp& closeUp_;
    Scheduler& clock_;
    Sound& sound_;
    const Surroundings around_;
    const Vec2 spreadPosition_;
};

} // namespace tesk
