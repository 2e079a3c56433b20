// The two bolts that hold the picture shut.
#include "game/rooms/fasteners.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

// There are two ways back: the swing hotspot sets picture_open_close, so main_c_picture starts
// open, and the back arrow leaves that flag as it was.
void main_c_picture_bolt(const Room& room)
{
    const std::vector<Fastener> bolts{
        {"bolt1",
         Flag::picture_bolt1,
         "img/scene/main_c_picture_bolt1.jpg",
         {208.5, 35, 64.5, 64.5},
         {200, 20, 80, 80}},
        {"bolt2",
         Flag::picture_bolt2,
         "img/scene/main_c_picture_bolt2.jpg",
         {204, 131.5, 72, 72},
         {200, 130, 80, 80}},
    };
    // Not stored, so the swing is offered only in the visit that sets it.
    const Toggle freedNow;

    room.background("img/scene/main_c_picture_bolt.jpg");
    addBolts(room, Item::spanner, Se::supana_sound, bolts, [=] {
        freedNow.set();
        // The spanner goes now only if item_ironbar is already 1; otherwise it stays for that use.
        room.retire(Item::spanner, room.is(Flag::item_ironbar));
        room.closePanels();
    });
    room.hotspot("swing", {230, 0, 250, 320}, freedNow).does([=] {
        room.set(Flag::picture_open_close);
        room.go(Scene::main_c_picture);
    });
    room.back(Scene::main_c_picture);
}

} // namespace tesk::rooms
