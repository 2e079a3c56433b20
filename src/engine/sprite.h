// Sprite sheets: several frames in one picture, and sequences that play them.
#pragma once

#include "engine/geometry.h"
#include "engine/time.h"

#include <optional>
#include <string>
#include <vector>

namespace tesk {

struct ImageSheet {
    struct Frame {
        std::string name;
        Rect rect;
    };

    std::string path;
    // The units of the frame rectangles. The picture itself may be of any resolution.
    Vec2 size;
    std::vector<Frame> frames;

    // Frames count from 1.
    std::optional<int> getFrameIndex(const std::string& name) const;
};

struct SpriteSequence {
    std::vector<int> frames;
    Ms time;             // for one way through the frames
    int loopCount = 0;   // 0 repeats for ever
    bool bounce = false; // a loop runs forward and then back to the first frame

    int frameAt(Ms elapsed) const;
    bool isOverAt(Ms elapsed) const;
};

} // namespace tesk
