// The close-ups of the items that hold no puzzle: a picture, and at most a tap or two to discover.
//
// To tools the item on show is "closeUp", and a piece that can be taken from it "take".
#pragma once

#include "game/inventory/close_up.h"

namespace tesk {

struct SharedObjects;

void buildSimpleCloseUp(CloseUp& closeUp, const SharedObjects& shared, Item item);

} // namespace tesk
