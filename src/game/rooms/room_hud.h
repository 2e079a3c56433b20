// Takes the whole HUD away for an ending or the interlude, and brings it back afterwards.
#pragma once

#include "game/rooms/room.h"

namespace tesk {

// The three buttons and the banner.
void hideHud(const Room& room);
// Buttons, item bar, banner, arrows, letterbox bars at rest, and the touch blocker off.
void restoreHud(const Room& room);
// Both letterbox bars off the screen, and on to the title, which lifts the touch blocker.
void leaveForTitle(const Room& room);

} // namespace tesk
