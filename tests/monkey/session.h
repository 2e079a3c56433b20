// One game under the monkey's fingers. All that is done to it is written down first, as a script.
#pragma once

#include "support/sandbox.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace tesk::monkey {

class Session {
public:
    // Empties `script`, and launches the game.
    Session(const GameSetup& setup, std::FILE* script);

    void run(const std::string& command);
    void tap(Vec2 at, const std::string& what);
    // False, with nothing done, when the target is out of reach.
    bool touch(const std::string& target);
    void wait(Ms time);
    // Until the next timer or tween is due, or for `longest`. Returns how long that was.
    Ms waitForNextStep(Ms longest);
    // Opens the item bar and turns its lines until the item's icon is in reach, if that can be done.
    bool reachIcon(int item);

    bool canReach(const std::string& target) { return stage().pointOnTop(target).has_value(); }
    const Stage& stage() { return driver().desktop().engine.stage; }
    std::string scene() { return driver().desktop().engine.scenes.current(); }
    Json content() { return driver().state("/record/content"); }
    std::vector<int> heldItems() { return content().value("item", std::vector<int>()); }
    Driver& driver() { return sandbox_.driver(); }
    Documents& documents() { return sandbox_.documents(); }

private:
    void record(const std::string& lines);

    std::FILE* script_;
    Sandbox sandbox_;
};

std::string iconOf(int item);

} // namespace tesk::monkey
