// A bare engine for tests: every letter is a square, and every mask a disc.
#pragma once

#include "engine/engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tesk {

class EngineTest : public testing::Test, Typesetter, MaskReader {
protected:
    void wait(Ms time) { engine.clock.advanceTo(engine.clock.now() + time); }
    void down(Vec2 at) { engine.touch({TouchPhase::began, at}); }
    void move(Vec2 at) { engine.touch({TouchPhase::moved, at}); }
    void up(Vec2 at) { engine.touch({TouchPhase::ended, at}); }
    void tap(Vec2 at)
    {
        down(at);
        up(at);
    }

    // An action that leaves its name in `heard`.
    Action note(const std::string& name)
    {
        return [this, name] { heard += name + ";"; };
    }

    std::string heard;
    Resources resources{"nowhere"};
    Engine engine{resources, *this, *this, 1};
    Scheduler& clock = engine.clock;
    const Node root = engine.stage.root();

private:
    Vec2 measure(const std::string& text, const TextStyle& style) override
    {
        return {style.width > 0 ? style.width : style.size * double(text.size()), style.size};
    }

    bool letsThrough(const std::string&, Vec2 p) override { return std::hypot(p.x - 0.5, p.y - 0.5) <= 0.5; }
};

} // namespace tesk
