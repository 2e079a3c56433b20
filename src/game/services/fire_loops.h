// The two looping sounds of the stove's fire, on the channels that `Sound` keeps free for them.
#pragma once

#include "engine/platform/audio.h"
#include "engine/scheduler.h"

#include <array>

namespace tesk {

class Record;
class Scenes;
class Sound;

class FireLoops {
public:
    // Loads both loops, and brings their volumes back when effects are switched on at the stove.
    FireLoops(Audio& audio, Scheduler& clock, const Record& record, Sound& sound, const Scenes& scenes);
    FireLoops(const FireLoops&) = delete;

    // Sets the volumes by `is_stove_door_open`. Does nothing while effects are off.
    void followDoor();
    // With effects off the loops run all the same, in silence.
    void start(std::optional<Ms> fadeIn = {});
    void stop(Ms fadeOut);

private:
    struct Loop {
        AudioHandle sound;
        int channel;
        double shutVolume, openVolume;
    };

    double volumeOf(const Loop& loop) const;

    Audio& audio_;
    Scheduler& clock_;
    const Record& record_;
    std::array<Loop, 2> loops_;
    Task pendingStop_;
};

} // namespace tesk
