// Makes the mixer's channels heard through OpenAL. A process has one speaker at a time.
#pragma once

#include "engine/time.h"

#include <memory>
#include <string>
#include <vector>

namespace tesk {

class Speaker {
public:
    static constexpr int loopbackRate = 44100;
    // A stream must be fed this often. It holds several times as much, to ride out a slow frame.
    static constexpr Ms feedPeriod = 250ms;

    // The sound card; none, with a line in the log, if there is none.
    static std::unique_ptr<Speaker> open();
    // Plays into memory, as fast as `render` is called.
    static std::unique_ptr<Speaker> openLoopback();
    ~Speaker();

    // Files are full paths; channels and repeats are those of `Audio`.
    void preload(const std::string& file);
    void playSound(int channel, const std::string& file, int repeats);
    void playStream(int channel, const std::string& file, int repeats);
    void stop(int channel);
    void setGain(int channel, double gain);
    void feedStreams();
    bool isStreaming() const;
    void setPaused(bool paused);

    // Appends the next stereo frames of a loopback speaker.
    void render(long frames, std::vector<float>& samples);

private:
    struct Output;
    explicit Speaker(std::unique_ptr<Output> output);
    std::unique_ptr<Output> output_;
};

} // namespace tesk
