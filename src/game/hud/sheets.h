// The frame tables of the two sprite sheets. A `resolution` of 2 gives the table of a double-size sheet.
#pragma once

#include "engine/sprite.h"

namespace tesk {

inline constexpr int spinnerFrames = 18;

// The busy spinner's wheel, or only its first frames.
ImageSheet spinnerSprite(double resolution = 1, int frameCount = spinnerFrames);
// The sparkle.
ImageSheet spriteKirakira(double resolution = 1);

} // namespace tesk
