// The block of ice with the screwdriver's handle frozen in it. Hot water frees it.
#include "game/rooms/door_wall/snow_patch.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_door_sita_ice(const Room& room)
{
    const Condition canStands = room.is(Flag::sita_ice, 1);
    const Condition melted = room.is(Flag::sita_ice, 2);
    const Toggle steaming(static_cast<bool>(canStands));
    const Fading pouring{steaming, {100ms, 1500ms}}, tipping{melted, {100ms, 500ms}};

    room.background("img/scene/main_a_door_sita_ice.jpg");
    room.overlay("img/scene/main_a_door_sita_ice1.jpg", {162.5, 55, 175, 160}, always, pouring);
    room.overlay("img/scene/main_a_door_sita_ice2.jpg", {75, 0, 295, 320}, always, tipping);
    room.overlay("img/scene/main_a_door_sita_ice3.png", {200, 140, 105.5, 105.5},
                 room.notTaken(Item::driver_e), tipping);
    // The steam rises from the mouth of the can standing on the block. Once the can is tipped over, it drifts
    // to where the water has spilled from the fallen can.
    constexpr Vec2 canMouth{238, 80}, spill{215, 170};
    const Node steam = room.overlay(room.shared().steam3, always, pouring).moveTo(canMouth);
    room.overlay(room.shared().main_a_door_sita_ice);

    const auto pour = [=] {
        room.play(Se::hotwater_sosogu_sound);
        room.hideArrows();
        room.hideComment();
        room.set(Flag::sita_ice, 1);
        room.useUp(Item::can_hotwater);
        steaming.set();
        room.coverFor(1600ms);
    };
    addSnow(room, {70, 20, 350, 250});
    room.hotspot("ice", {175, 115, 150, 135}, room.is(Flag::sita_ice, 0))
        .with(Item::can_hotwater, pour)
        .says("text8");
    room.hotspot("can", {200, 65, 100, 110}, canStands).does([=] {
        room.play(Se::hotwater_taosu_sound);
        room.set(Flag::sita_ice, 2);
        room.tween(steam, {.x = spill.x, .y = spill.y, .time = 2500ms});
        room.coverFor(600ms);
    });
    room.pickUp("handle", {200, 145, 106, 96}, Item::driver_e, melted);
    room.back(Scene::main_a_door_sita);
}

} // namespace tesk::rooms
