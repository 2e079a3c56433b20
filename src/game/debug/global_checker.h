// Logs what outlives the scenes: the shared stage objects and the timer slots, by name.
#pragma once

namespace tesk {

class Engine;
struct SharedObjects;

// On the next frame, and on every hundredth after it.
void initGlobalChecker(Engine& engine, const SharedObjects& shared);

} // namespace tesk
