// The vice's screw, which takes the screwdriver's tip as its lever.
#include "game/rooms/main_room/vise.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_b_vise_up(const Room& room)
{
    const Condition tipIn = room.is(Flag::vise_driver_saki);

    room.background("img/scene/main_b_vise_up.jpg");
    room.overlay("img/scene/main_b_vise_up1.jpg", {160, 57, 146, 149.5}, tipIn);

    // Fits the loose tip, which leaves the inventory altogether.
    const auto fitTip = [=] {
        room.play(Se::driver_gattai_sound);
        room.set(Flag::vise_driver_saki);
        room.takeAway(Item::driver_saki);
    };
    // Sets the same flag, but the tip comes off the whole screwdriver, so driver is exchanged for
    // driver_e.
    const auto fitTipOfScrewdriver = [=] {
        room.set(Flag::vise_driver_saki);
        room.takeAway(Item::driver);
        room.hold(Item::driver_e);
    };
    // With the tip in and the vice not yet turned, a tap turns it whatever item is selected.
    room.hotspot("jaws", {140, 10, 190, 220})
        .when(tipIn && !room.is(Flag::vise_mawasu), [=] { vise::turn(room); })
        .with(Item::driver_saki, fitTip)
        .with(Item::driver, fitTipOfScrewdriver);
    room.back(Scene::main_b_vise, steps::silent);
}

} // namespace tesk::rooms
