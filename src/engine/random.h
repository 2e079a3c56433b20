// The one source of chance. The same seed gives the same game on every machine.
#pragma once

#include <cstdint>

namespace tesk {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // SplitMix64: the standard library's distributions differ from one implementation to the next.
    std::uint64_t next()
    {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    // A whole number from `low` to `high`, both included.
    int whole(int low, int high) { return low + static_cast<int>(next() % std::uint64_t(high - low + 1)); }
    double between(double low, double high) { return low + (high - low) * double(next() >> 11) * 0x1p-53; }

private:
    std::uint64_t state_;
};

} // namespace tesk
