/*
 * Passes the platform's touches, system events and frames to the stage and the game's listeners,
 * running the callbacks through the clock's deliver.
 */
#include "engine/engine.h"

namespace tesk {

Engine::Engine(Resources& resourceFolder, Typesetter& typesetter, MaskReader& masks, std::uint64_t seed)
    : resources(resourceFolder), random(seed), stage(resources, typesetter, masks, clock, random),
      scenes(stage.root(), clock)
{
}

void Engine::onSystemEvent(std::function<void(SystemEventType)> listener)
{
    systemListeners_.push_back(std::move(listener));
}

void Engine::onFrame(Action listener)
{
    frameListeners_.push_back(std::move(listener));
}

void Engine::touch(const Touch& touch)
{
    clock.deliver([&] { stage.touch(touch); });
    clock.advanceTo(clock.now()); // tweens that the touch has started take their start values now
}

void Engine::systemEvent(SystemEventType type)
{
    // Walks a copy, since a listener may register another and so reallocate the vector.
    for (const auto& listener : std::vector(systemListeners_))
        clock.deliver([&] { listener(type); });
}

Stage::Frame Engine::nextFrame()
{
    for (const Action& listener : std::vector(frameListeners_))
        clock.deliver(listener);
    Stage::Frame frame = stage.frame();
    // Asked after the listeners and the stage have run, so that a tween started by a listener
    // counts.
    frame.animated |= clock.isTweening() || !frameListeners_.empty();
    return frame;
}

} // namespace tesk
