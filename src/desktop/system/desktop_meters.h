// Reads the heap's size from the C library, and is told that of the textures by whoever draws.
#pragma once

#include "engine/platform/meters.h"

#include <malloc.h>

namespace tesk {

class DesktopMeters : public Meters {
public:
    std::size_t heapBytes() const override
    {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd; // small blocks, and those mapped one by one
    }
    std::size_t textureBytes() const override { return textureBytes_; }
    void setTextureBytes(std::size_t bytes) { textureBytes_ = bytes; }

private:
    std::size_t textureBytes_ = 0;
};

} // namespace tesk
