// The fixture for tests that begin in a room scene, which they reach by the title's continue.
#pragma once

#include "game/record/scene.h"
#include "support/game_test.h"

namespace tesk {

class RoomTest : public GameTest {
protected:
    // Ends once the title has let go of the input, or with `settled` false, as soon as the scene is there.
    void resumeIn(Scene scene, Json flags = Json::object(), bool settled = true)
    {
        flags["continue_scene"] = sceneName(scene);
        launch({.save = flags.dump()});
        run("settle \n touch continue");
        while (isIn(Scene::title))
            driver().wait(10ms);
        if (settled)
            run("settle");
    }

    bool isIn(Scene scene) { return driver().desktop().engine.scenes.current() == sceneName(scene); }

    // How long the input stays held, to the millisecond.
    Ms timeUntilFree()
    {
        const Scheduler& clock = driver().desktop().engine.clock;
        const Ms start = clock.now();
        while (state("/blocked") == true)
            driver().wait(clock.nextDue().value() - clock.now());
        return clock.now() - start;
    }

    void leaveByTheMenu() { run("touch generalMenuBtn \n settle \n touch gmp_mainmenu"); }
};

} // namespace tesk
