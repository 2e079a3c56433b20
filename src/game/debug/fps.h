// An overlay with the heap's size, the textures' size and the frame rate.
#pragma once

#include "engine/node.h"

#include <array>
#include <deque>

namespace tesk {

class Engine;
class Meters;

class Fps {
public:
    struct Options {
        int updateInterval = 10; // frames
        double top = H / 2;
        Color color{63. / 255, 63. / 255, 63. / 255};
    };

    // From now on every frame is drawn, so the overlay's own cost shows in its numbers.
    Fps(Engine& engine, const Meters& meters, const Options& options);
    Fps(const Fps&) = delete;

    // The two memory lines as last shown.
    std::array<std::string, 2> getMem() const { return {heap_.text(), textures_.text()}; }

private:
    void onFrame(Ms now);

    const Meters& meters_;
    int updateInterval_;
    Node group_, heap_, textures_, rate_;
    long frame_ = 0;
    Ms lastFrame_;
    std::deque<long> rates_;
};

} // namespace tesk
