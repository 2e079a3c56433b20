// The game's unit of time, written as 500ms, and the shape of a callback.
#pragma once

#include <chrono>
#include <functional>

namespace tesk {

using Ms = std::chrono::milliseconds;
using namespace std::chrono_literals;

inline constexpr int framesPerSecond = 30;
inline constexpr Ms frameTime{1000 / framesPerSecond};

using Action = std::function<void()>;

} // namespace tesk
