// The desktop platform with its stand-ins, and the few modules of the game that the spare ones need.
#pragma once

#include "desktop/desktop.h"
#include "game/fakes.h"
#include "game/hud/spinner.h"
#include "game/record/record.h"
#include "game/services/sound.h"
#include "game/services/str.h"

#include <gtest/gtest.h>

namespace tesk {

using Strings = std::vector<std::string>;

// The order of the members matters. Building desktop uses scratch, and its callbacks use isOnline
// and opened, so these come first. Everything that borrows from desktop follows it, and is
// destroyed before it.
struct Rig {
    explicit Rig(Options options = {}) : desktop(inScratch(std::move(options)), surroundings()) {}

    void wait(Ms time) { engine.clock.advanceTo(engine.clock.now() + time); }

    // False when no finger can reach it.
    bool touch(const std::string& name)
    {
        // Goes through the stage's touch targets, so a covered or hidden node is not found. It
        // returns right after the first match, since the touch may change the scene.
        for (const Stage::Target& target : engine.stage.targets())
            if (target.name == name) {
                engine.touch({TouchPhase::began, target.at});
                engine.touch({TouchPhase::ended, target.at});
                return true;
            }
        return false;
    }

    // Looks at the whole stage, spinner included, not just at layer.
    bool showsNothing() const { return engine.stage.frame().items.empty(); }

    Options inScratch(Options options) const
    {
        options.dataDir = scratch.path();
        return options;
    }

    Surroundings surroundings()
    {
        // Reports success without opening anything.
        const auto browse = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        // The connection is read at each question, so a test can cut it halfway through.
        return {nullptr, {[this] { return isOnline; }, browse, {}}};
    }

    bool isOnline = true;
    Strings opened;
    TemporaryFolder scratch;
    Desktop desktop;
    Engine& engine = desktop.engine;
    const Node layer = engine.stage.root().addGroup();

    fake::Speakers speakers;
    Settings setting;
    Sound sound{speakers, engine.clock, setting};
    Str str{desktop.resources, desktop.device.info(), "en"};
    Spinner spinner{engine.stage.root().addGroup(), centred({32, 96}, 64, 64)};
};

} // namespace tesk
