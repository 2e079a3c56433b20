// The door chain's padlock, with the door shut.
#include "game/rooms/door_wall/door_chain.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_door_key(const Room& room)
{
    const Toggle unlocking;
    // With the bar off, the door leans on its taut chain, as the door's close-up shows it. Unlocking sets
    // the chain's flag at once, so this is taken as it stands on arrival.
    const Condition held = (room.is(Flag::door_drop_padlock, 2) && !room.is(Flag::main_a_door_key)).asNow();
    // The cut-scene's frames, drawn on the barred door and on the held one. In play the key comes only after
    // the bar is off; the barred frames serve any other record.
    const struct {
        const char *barred, *held;
        Place place;
        Span in;
    } frames[] = {
        {"img/scene/main_a_door_key1.jpg",
         "img/scene/main_a_door_key7.jpg",
         {150, 100, 200, 200},
         {0ms, 100ms}},
        {"img/scene/main_a_door_key2.jpg",
         "img/scene/main_a_door_key8.jpg",
         {150, 100, 200, 200},
         {1100ms, 100ms}},
        {"img/scene/main_a_door_key3.jpg",
         "img/scene/main_a_door_key9.jpg",
         {110, 30, 280, 290},
         {1300ms, 300ms}},
        {"img/scene/main_a_door_key4.jpg", "img/scene/main_a_door_key10.jpg", screenRect, {2000ms, 500ms}},
        {"img/scene/main_a_door_key5.jpg", "img/scene/main_a_door_key11.jpg", screenRect, {2700ms, 700ms}},
    };

    room.background(held ? "img/scene/main_a_door_key6.jpg" : "img/scene/main_a_door_key.jpg");
    for (const auto& each : frames) {
        room.overlay(each.barred, each.place, !held, {unlocking, each.in});
        room.overlay(each.held, each.place, held, {unlocking, each.in});
    }
    room.overlay("img/scene/black01.jpg", screenRect, always, {unlocking, {3200ms, 700ms}});

    room.hotspot("padlock", {180, 120, 120, 115}, !unlocking).with(Item::key4, [=] {
        unlocking.set();
        unlockDoorChain(room, 1100ms, 3900ms);
    });
    room.back(Scene::main_a_door);
}

} // namespace tesk::rooms
