// The door chain's padlock, with the door shut.
#include "game/rooms/door_wall/door_chain.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_door_key(const Room& room)
{
    const Toggle unlocking;

    room.background("img/scene/main_a_door_key.jpg");
    room.overlay("img/scene/main_a_door_key1.jpg", {150, 100, 200, 200}, always, {unlocking, {0ms, 100ms}});
    room.overlay("img/scene/main_a_door_key2.jpg", {150, 100, 200, 200}, always,
                 {unlocking, {1100ms, 100ms}});
    room.overlay("img/scene/main_a_door_key3.jpg", {110, 30, 280, 290}, always, {unlocking, {1300ms, 300ms}});
    room.overlay("img/scene/main_a_door_key4.jpg", screenRect, always, {unlocking, {2000ms, 500ms}});
    room.overlay("img/scene/main_a_door_key5.jpg", screenRect, always, {unlocking, {2700ms, 700ms}});
    room.overlay("img/scene/black01.jpg", screenRect, always, {unlocking, {3200ms, 700ms}});

    room.hotspot("padlock", {180, 120, 120, 115}, !unlocking).with(Item::key4, [=] {
        unlocking.set();
        unlockDoorChain(room, 1100ms, 3900ms);
    });
    room.back(Scene::main_a_door);
}

} // namespace tesk::rooms
