// How much memory the program uses, for the developer tools.
#pragma once

#include <cstddef>

namespace tesk {

class Meters {
public:
    virtual ~Meters() = default;
    virtual std::size_t heapBytes() const = 0;
    virtual std::size_t textureBytes() const = 0;
};

} // namespace tesk
