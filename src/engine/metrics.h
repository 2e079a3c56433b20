// The two questions that the display tree has for whoever draws it.
#pragma once

#include "engine/display_list.h"

namespace tesk {

class Typesetter {
public:
    virtual ~Typesetter() = default;
    // The size of the text's box in content units.
    virtual Vec2 measure(const std::string& text, const TextStyle& style) = 0;
};

class MaskReader {
public:
    virtual ~MaskReader() = default;
    // Whether the mask picture is light at a point given as fractions of its size.
    virtual bool letsThrough(const std::string& path, Vec2 fraction) = 0;
};

} // namespace tesk
