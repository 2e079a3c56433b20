// The 32 channels. Which of them are busy and how loud follows from the game's clock alone, so the game
// behaves the same with a speaker and without; without one, no sound is ever decoded.
#pragma once

#include "engine/platform/audio.h"

#include <array>
#include <vector>

namespace tesk {

class Resources;
class Scheduler;
class Speaker;

class Mixer : public Audio {
public:
    // A fade moves in steps this far apart, which OpenAL smooths.
    static constexpr Ms fadeStep = 10ms;

    Mixer(Resources& resources, const Scheduler& clock, Speaker* speaker)
        : resources_(resources), clock_(clock), speaker_(speaker)
    {
    }

    AudioHandle loadSound(const std::string& path) override { return load(path, false); }
    AudioHandle loadStream(const std::string& path) override { return load(path, true); }
    std::optional<int> findFreeChannel() override;
    void play(AudioHandle handle, int channel, int repeats) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override { fade(channel, volume, 0ms); }
    void fade(int channel, double volume, Ms time) override;
    double volume(int channel) override;

    // The resource path of what the channel plays; empty when it is free.
    std::string playing(int channel) const;
    // Brings the speaker's fades and streams up to the clock, and says by when to do so again.
    std::optional<Ms> update();

private:
    struct Clip {
        std::string path;
        std::string file;
        bool streamed;
        std::optional<Ms> length{};
    };

    struct Channel {
        std::string path;
        Ms busyUntil{0};
        double fadeFrom = 1, fadeTo = 1;
        Ms fadeStart{0}, fadeEnd{0};
    };

    AudioHandle load(const std::string& path, bool streamed);
    Channel& at(int channel) { return channels_.at(std::size_t(channel - 1)); }
    const Channel& at(int channel) const { return channels_.at(std::size_t(channel - 1)); }
    bool isBusy(int channel) const;

    Resources& resources_;
    const Scheduler& clock_;
    Speaker* speaker_;
    std::vector<Clip> clips_; // a handle counts into these from 1
    std::array<Channel, channels> channels_;
};

} // namespace tesk
