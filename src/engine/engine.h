// The engine as a whole. The platform feeds it time, touches and system events; the game listens.
#pragma once

#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/stage.h"

namespace tesk {

enum class SystemEventType { start, suspend, resume, exit };

class Engine {
public:
    Engine(Resources& resourceFolder, Typesetter& typesetter, MaskReader& masks, std::uint64_t seed);

    Resources& resources;
    Random random;
    Scheduler clock;
    Stage stage;
    SceneManager scenes; // its group is the lowest on the stage

    // For the game.
    void onSystemEvent(std::function<void(SystemEventType)> listener);
    // Keeps the frames coming for good, so it is for measuring tools only.
    void onFrame(Action listener);

    // For the platform. Time comes through `clock.advanceTo`.
    void touch(const Touch& touch);
    void systemEvent(SystemEventType type);
    // Runs the frame listeners and gives what to draw. While `animated`, ask again a frame later;
    // otherwise nothing changes before the next event or `clock.nextDue()`.
    Stage::Frame nextFrame();

private:
    std::vector<std::function<void(SystemEventType)>> systemListeners_;
    std::vector<Action> frameListeners_;
};

} // namespace tesk
