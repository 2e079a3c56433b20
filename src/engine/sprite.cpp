/*
 * Turns elapsed time into a frame of a sequence, in whole steps and with no state of its own.
 */
#include "engine/sprite.h"

#include <algorithm>

namespace tesk {

namespace {

long stepsPerLoop(const SpriteSequence& sequence)
{
    const long count = std::ssize(sequence.frames);
    // The end frames show once a loop: 4 frames give 0 1 2 3 2 1, so 6 steps. The floor of 1
    // spares `frameAt` a division by zero for a single frame.
    return sequence.bounce ? std::max(2 * count - 2, 1L) : count;
}

long stepAt(const SpriteSequence& sequence, Ms elapsed)
{
    return elapsed * std::ssize(sequence.frames) / sequence.time;
}

} // namespace

std::optional<int> ImageSheet::getFrameIndex(const std::string& name) const
{
    const auto frame = std::ranges::find(frames, name, &Frame::name);
    return frame == frames.end() ? std::nullopt : std::optional<int>(frame - frames.begin() + 1);
}

bool SpriteSequence::isOverAt(Ms elapsed) const
{
    return loopCount > 0 && stepAt(*this, elapsed) >= loopCount * stepsPerLoop(*this);
}

int SpriteSequence::frameAt(Ms elapsed) const
{
    if (isOverAt(elapsed))
        return bounce ? frames.front() : frames.back();
    const long step = stepAt(*this, elapsed) % stepsPerLoop(*this);
    // Of 4 bouncing frames, step 4 folds back to 6 - 4 = 2.
    return frames[step < std::ssize(frames) ? step : stepsPerLoop(*this) - step];
}

} // namespace tesk
