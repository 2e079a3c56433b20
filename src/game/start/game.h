// The game: constructing it runs start-up, and from then on it lives in the engine's listeners.
#pragma once

#include "engine/json.h"
#include "engine/time.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

class Engine;
struct Modules;
struct Platform;

class Game {
public:
    // The engine must not be advanced or touched once the game is gone. `debug` names the developer
    // tools to switch on; an unknown name throws std::runtime_error.
    Game(Engine& engine, const Platform& platform, const std::vector<std::string>& debug = {});
    ~Game();

    // For tools: `record`, `selected`, `focus`, `blocked`, `comment`, and the `sounds` played since the
    // last call of `forgetSounds`.
    Json inspect() const;
    // Whether the game holds touches off: a cover, a disabled screen or the spinner.
    bool isBlocked() const;
    void forgetSounds() { sounds_.clear(); }

private:
    struct Played {
        std::string_view name;
        Ms time;
    };

    std::unique_ptr<Modules> modules_;
    std::vector<Played> sounds_;
};

} // namespace tesk
