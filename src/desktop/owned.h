// A unique_ptr for an object of a C library: Owned<SDL_Window, SDL_DestroyWindow>.
#pragma once

#include <memory>

namespace tesk {

template <auto release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const
    {
        release(object);
    }
};

template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace tesk
