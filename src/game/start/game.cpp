/*
 * Builds all the modules, launches the game on them and afterwards only answers questions about
 * its state. Sounds reach `sounds_` through a hook on the sound module, and `inspect` gives them
 * out together with the record and the panels' state.
 */
#include "game/start/game.h"

#include "game/start/launch.h"
#include "game/start/modules.h"

#include <nlohmann/json.hpp>

namespace tesk {

Game::Game(Engine& engine, const Platform& platform, const std::vector<std::string>& debug)
{
    prepareDevice(platform.device);
    modules_ = std::make_unique<Modules>(engine, platform);
    // Set before `launch`, so that a sound played during start-up is noted too. Building the
    // modules comes earlier still and is not heard.
    modules_->sound.onPlay = [this](Se effect) {
        sounds_.push_back({effectName(effect), modules_->clock.now()});
    };
    launch(*modules_);
    for (const std::string& tool : debug)
        switchOnTool(*modules_, tool);
}

// Defined here, where Modules is a complete type, as the unique_ptr needs to delete it.
Game::~Game() = default;

Json Game::inspect() const
{
    const Modules& game = *modules_;
    const auto comment = game.onScene.comment();
    Json sounds = Json::array();
    for (const Played& sound : sounds_)
        sounds.push_back({{"name", sound.name}, {"ms", sound.time.count()}});

    return {
        {"record", game.record.toJson()},
        {"selected", itemNumber(game.focusItem.getSelectItemNum())},
        {"focus", itemNumber(game.focusItem.getFocusItemNum())},
        {"blocked", isBlocked()},
        {"comment", comment ? Json(*comment) : Json()},
        {"sounds", sounds},
    };
}

bool Game::isBlocked() const
{
    const Modules& game = *modules_;
    return game.onPanel.isCovering() || game.util.isScreenDisabled() || game.spinner.isSpinning();
}

} // namespace tesk
