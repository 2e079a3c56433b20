// What the two views of the door chain's padlock have in common.
#pragma once

#include "game/rooms/room.h"

namespace tesk::rooms {

// The door swinging out as far as its chain lets it, and the chain drawing tight.
inline const Sounds ontoTheChain{Se::wooddoor_tyotto_sound, Se::wooddoor_tyotto2_sound};

// Starts the cut-scene in which the brass key unlocks it, and goes back to the door at its end.
inline void unlockDoorChain(const Room& room, Ms keyTurns, Ms end)
{
    room.beginCutScene();
    room.set(Flag::main_a_door_key);
    room.takeAway(Item::key4);
    room.play(Se::keysasu_sound);
    room.play(Se::key_toru_sound, keyTurns);
    room.play({Se::chain_sound3, Se::drop_tyotto}, 1500ms);
    room.endCutScene(end, [=] { room.go(Scene::main_a_door); });
}

} // namespace tesk::rooms
