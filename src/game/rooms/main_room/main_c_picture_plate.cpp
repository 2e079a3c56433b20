// The plate of the box behind the picture, unreadable until it is brushed.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

// Brushing sets the flag at once and then fades the dirt from 1 to 0.2. The fade takes 1200ms of
// delay plus 1300ms, which is the 2500ms at which the cut-scene ends.
void main_c_picture_plate(const Room& room)
{
    constexpr double brushedDirt = 0.2;
    const Condition dirty = !room.is(Flag::main_c_wallbox_plate_dirty);

    room.background("img/scene/main_c_picture_plate.jpg");
    // A later visit starts at the alpha where the fade ended, so the plate looks the same.
    const Node dirt = room.overlay("img/scene/main_c_picture_plate1.jpg", {115, 49, 241.5, 133.5})
                          .setAlpha(dirty ? 1 : brushedDirt);

    const auto brush = [=] {
        room.play(Se::brush_sound);
        room.beginCutScene();
        room.hideComment();
        room.set(Flag::main_c_wallbox_plate_dirty);
        room.retire(Item::brush, room.is(Flag::main_a_woodbox_dial_dirty));
        room.fadeTo(dirt, brushedDirt, {1200ms, 1300ms});
        room.endCutScene(2500ms);
    };
    room.hotspot("plate", {130, 40, 230, 150}, dirty).with(Item::brush, brush).says("text13");
    room.mayLeadTo(Scene::main_c_picture);
    room.arrow(ArrowName::bottom, [=] {
        // Makes main_c_picture start with the picture still open.
        room.set(Flag::picture_open_close);
        room.go(Scene::main_c_picture);
    });
}

} // namespace tesk::rooms
