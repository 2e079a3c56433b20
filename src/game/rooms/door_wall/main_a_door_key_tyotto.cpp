// The door chain's padlock, with the door ajar and snow falling beyond it.
#include "game/rooms/door_wall/door_chain.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

namespace {

// Both spans of a frame count from the tap, delay first and then length. A frame must therefore be
// fully in before its way out begins: the third is solid at 800 + 300 = 1100 ms and starts to go
// at 1500 ms.
void unlock(const Room& room)
{
    const SharedObjects& shared = room.shared();
    const auto frame = [&](Node picture, Span in, Span out) {
        room.fadeTo(room.borrow(picture), 1, in);
        room.fadeTo(picture, 0, out);
    };
    frame(shared.main_a_door_key_tyotto_item_key1, {0ms, 100ms}, {1000ms, 300ms});
    frame(shared.main_a_door_key_tyotto_item_key2, {600ms, 100ms}, {1000ms, 300ms});
    frame(shared.main_a_door_key_tyotto_item_key3, {800ms, 300ms}, {1500ms, 300ms});
    frame(shared.main_a_door_key_tyotto_item_key4, {1500ms, 500ms}, {2200ms, 700ms});
    room.fadeTo(shared.main_a_door_key_tyotto, 0, {1000ms, 300ms});
    // Full black is reached at 2700 + 700 = 3400 ms. The flag below and the last argument of
    // unlockDoorChain() use that same moment, so the three must be changed together.
    room.fadeTo(room.borrow(shared.black_back), 1, {2700ms, 700ms});
    room.at(3400ms, [=] { room.set(Flag::door_key_tyotto_tottabakari); });
    unlockDoorChain(room, 650ms, 3400ms);
}

} // namespace

void main_a_door_key_tyotto(const Room& room)
{
    const SharedObjects& shared = room.shared();
    room.background("img/scene/main_a_door_key_tyotto5.jpg");
    room.emitter(shared.snow, 0, SharedObjects::snowAlpha);
    // Lies under the picture added next, which unlock() fades out from 1000 ms, leaving this one
    // in view.
    room.overlay(shared.main_a_door_key_tyotto_item_key5);
    room.overlay(shared.main_a_door_key_tyotto);

    room.zoom("threshold", {150, 186, 160, 84}, Scene::main_a_door_sita);
    room.hotspot("padlock", {165, 70, 110, 115}).with(Item::key4, [=] { unlock(room); });
    room.back(Scene::main_a_door);
}

} // namespace tesk::rooms
