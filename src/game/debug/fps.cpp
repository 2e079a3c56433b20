/*
 * Measures the time between frames in a callback and rewrites three lines of text at a set
 * interval. The callback holds `this`, so the overlay must live as long as the engine calls it.
 */
#include "game/debug/fps.h"

#include "engine/engine.h"
#include "engine/platform/meters.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace tesk {
namespace {

constexpr std::size_t ratesKept = 30;
constexpr double lineHeight = 20;

} // namespace

// The interval is a divisor in `onFrame`, hence at least 1.
Fps::Fps(Engine& engine, const Meters& meters, const Options& options)
    : meters_(meters), updateInterval_(std::max(options.updateInterval, 1)),
      group_(engine.stage.root().addGroup()), lastFrame_(engine.clock.now())
{
    double top = options.top;
    for (Node* line : {&heap_, &textures_, &rate_}) {
        *line =
            group_.addText("", {.size = 18, .width = W}, {10, top}, anchor::topLeft).setFill(options.color);
        top += lineHeight;
    }
    engine.onFrame([this, &clock = engine.clock] { onFrame(clock.now()); });
}

void Fps::onFrame(Ms now)
{
    // Whole frames a second: 33ms give 1000 / 33 = 30. The floor of 1ms avoids a division by zero.
    rates_.push_back(1s / std::max(now - std::exchange(lastFrame_, now), 1ms));
    if (rates_.size() > ratesKept)
        rates_.pop_front();

    // Frame 0 passes too, so the lines fill at once.
    if (frame_++ % updateInterval_ == 0) {
        heap_.setText(fmt::format("Mem: {}KB", meters_.heapBytes() / 1024));
        textures_.setText(fmt::format("Tex_Mem: {:.1f}MB", double(meters_.textureBytes()) / 1e6));
        rate_.setText(fmt::format("FPS: {} (min: {})", rates_.back(), std::ranges::min(rates_)));
    }
    group_.toFront();
}

} // namespace tesk
