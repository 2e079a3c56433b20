// The light box: five switches over four, one for each of the room's lamps, behind a latched lid.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_light(const Room& room)
{
    const Condition unlatched = room.is(Flag::light_key, 2);
    // Lives only for this visit, so the lid is shut again on each arrival, while the switches keep
    // their settings in flags.
    const Toggle open;

    room.background("img/scene/main_a_light.jpg");
    room.overlay("img/scene/main_a_light1.jpg", screenRect, open);
    room.overlay("img/scene/main_a_light4.jpg", {275, 168, 125, 64}, room.is(Flag::light_key, 1));
    // The slid latch is part of the shut lid's look, so it goes when the lid opens. The half-done
    // latch above needs no such test, since the lid cannot open before the flag reaches 2.
    room.overlay("img/scene/main_a_light5.jpg", {275, 168, 125, 64}, unlatched && !open);

    room.hotspot("box", {145, 40, 245, 200}, !open).when(unlatched, [=] {
        room.play(Se::light_box_open);
        room.hideComment();
        open.set();
    });
    room.hotspot("close", {55, 30, 95, 220}, open).does([=] {
        room.play(Se::light_box_close);
        open.clear();
    });
    for (int n = 1; n <= 9; ++n) {
        const Flag flag = nthFlag(Flag::light_switch1, n);
        // The upper row starts at x = 161 and the lower at 179, both in steps of 37. Switch 7 is
        // the lower row's second, at 179 + 37 = 216.
        const Place place =
            n <= 5 ? Place(161 + 37 * (n - 1), 72, 37, 64) : Place(179 + 37 * (n - 6), 148, 37, 64);
        room.overlay("img/scene/main_a_light_switch" + std::to_string(n) + ".jpg", place,
                     open && room.is(flag));
        room.hotspot("switch" + std::to_string(n), place, open).does([=] {
            room.play(Se::light_switch_sound);
            room.flip(flag);
        });
    }
    room.hotspot("latch", {280, 170, 115, 62}, !unlatched).goesTo(Scene::main_a_light_key);
    room.back(Scene::_main);
}

} // namespace tesk::rooms
