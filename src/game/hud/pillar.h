// The letterbox mask, which hides and blocks whatever reaches beyond the content area.
#pragma once

#include "engine/node.h"

namespace tesk {

void buildPillar(Node group, Color colour);

} // namespace tesk
