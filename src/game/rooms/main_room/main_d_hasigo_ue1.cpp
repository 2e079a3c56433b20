// The ceiling hatch with its lock, and the memo tucked in beside it.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

// Three flags track the hatch: stairs_screw is 1 with the screw out, stairs_lock is 1 once
// unlocked, and stairs_door_open is 1 once pushed open.
void main_d_hasigo_ue1(const Room& room)
{
    const Condition screwIn = !room.is(Flag::stairs_screw);
    const Condition locked = !room.is(Flag::stairs_lock);
    const Condition open = room.is(Flag::stairs_door_open);
    const Toggle pressed;

    room.background("img/scene/main_d_hasigo_ue.jpg");
    // asNow takes the value on arrival, so this picture belongs only to a visit that began with
    // the hatch shut. It fades in over the first 400ms after the push, and the next one follows
    // from 400 to 800ms.
    room.overlay("img/scene/main_d_hasigo_ue3.jpg", {156.5, 20.5, 167, 155}, !open.asNow(),
                 {open, {0ms, 400ms}});
    room.overlay("img/scene/main_d_hasigo_ue4.jpg", {159, 31, 160.5, 139}, always, {open, {400ms, 400ms}});
    room.overlay("img/scene/main_d_hasigo_ue5.jpg", {269.5, 46, 59, 58.5}, locked);
    room.overlay("img/scene/main_d_hasigo_ue6.jpg", {287, 50.5, 34.5, 32}, screwIn);
    room.overlay("img/scene/main_d_hasigo_ue2.jpg", {157.5, 31, 162, 137}, pressed);
    room.overlay("img/scene/main_d_hasigo_ue2_1.jpg", {282.5, 43, 40, 38.5}, pressed && screwIn);
    room.overlay("img/scene/main_d_hasigo_ue1.jpg", {96, 0, 59, 72}, room.notTaken(Item::memo));

    const auto pushOpen = [=] {
        room.play(Se::hasigo_open_sound1);
        room.set(Flag::stairs_door_open);
    };
    room.pickUp("memo", {70, 0, 90, 80}, Item::memo, always, {270, 180});
    // An unlocked hatch needs two taps, one to push it open and one to go through. While it is
    // locked it only rattles.
    room.hotspot("hatch", {160, 30, 170, 140})
        .when(open, [=] { room.go(Scene::ue_d_door); })
        .when(!locked, pushOpen)
        .jiggles(pressed, {Se::metal_tyotto_sound});
    room.hotspot("lock", {260, 30, 80, 70}, locked).goesTo(Scene::main_d_hasigo_ue_key);
    room.mayLeadTo(Scene::ue_d_door);
    room.back(Scene::main_d_hasigo_ue, steps::silent);
}

} // namespace tesk::rooms
