// Marks what can be touched, for checking hotspots against the picture beneath them.
#pragma once

#include "engine/stage.h"

namespace tesk {

// Adds a frame and a name for each of the stage's targets on top of the list.
void addOutlines(DisplayList& list, const Stage& stage, Typesetter& typesetter);

} // namespace tesk
