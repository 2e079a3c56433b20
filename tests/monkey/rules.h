// What must hold whatever the player does. A broken rule throws std::runtime_error.
#pragma once

#include "session.h"

namespace tesk::monkey {

// Closes the topmost alert, advert, panel or page in the way that changes least. False if there is none.
bool dismissOne(Session& session);

// Input is never blocked for more than 30 s, not counting the time that an alert or an advert waits.
void waitForInput(Session& session);

// With everything closed and run out, the scene can be seen and left, and has the controls that belong to it.
void checkAtRest(Session& session);

// From rest: the title's continue shows the same, whether the menu or a relaunch has led to the title.
void checkNothingLeftBehind(Session& session);

} // namespace tesk::monkey
