// A mixer of 32 channels, numbered from 1, each with a volume of its own.
#pragma once

#include "engine/time.h"

#include <optional>
#include <string>

namespace tesk {

// A loaded sound or an opened stream. `none` stands for a missing file, and plays nothing.
enum class AudioHandle { none };

class Audio {
public:
    static constexpr int channels = 32;
    static constexpr int forever = -1;

    virtual ~Audio() = default;

    // Both take a resource path. A sound is held in memory whole, once however often it is asked for;
    // every stream is a reader of its own.
    virtual AudioHandle loadSound(const std::string& path) = 0;
    virtual AudioHandle loadStream(const std::string& path) = 0;

    // The lowest channel on which nothing plays.
    virtual std::optional<int> findFreeChannel() = 0;
    // Plays from the beginning, and then `repeats` more times. A channel that is busy plays on as it was.
    virtual void play(AudioHandle handle, int channel, int repeats) = 0;
    virtual void stop(int channel) = 0;

    // Each of these ends any fade of the channel. The volume outlasts what is playing.
    virtual void setVolume(int channel, double volume) = 0;
    virtual void fade(int channel, double volume, Ms time) = 0;
    virtual double volume(int channel) = 0;
};

} // namespace tesk
