// Looking up wall A to the high window and the plaque. Play begins here, and the interlude ends here.
#include "game/rooms/room_hud.h"
#include "game/rooms/rooms.h"
#include "game/services/sound.h"

namespace tesk::rooms {

void main_a_ue(const Room& room)
{
    const SharedObjects& shared = room.shared();
    room.background("img/scene/main_a_ue.jpg");
    room.emitter(shared.snow2, 0, SharedObjects::snowAlpha);
    room.overlay(shared.main_a_ue);
    // The flags are the ones main_a_light() flips, so the lamps seen here follow the switches in
    // the light box.
    room.overlay(shared.main_a_ue_light6, room.is(Flag::light_switch6));
    room.overlay(shared.main_a_ue_light7, room.is(Flag::light_switch7));
    room.overlay(shared.main_a_ue_light1, room.is(Flag::light_switch1));
    room.overlay(shared.main_a_ue_light2, room.is(Flag::light_switch2));

    room.hotspot("plaque", {192, 68, 96, 44})
        .when(room.selected(Item::scope_himo) || room.selected(Item::scope),
              [=] { room.go(Scene::main_a_ue_wall); })
        .says("text1");
    room.mayLeadTo(Scene::main_a_ue_wall);
    room.back(Scene::_main);

    // Only this arrival starts under black. The black begins to lift at 3000 ms and is gone at
    // 5000 ms, when the music starts; the HUD returns 400 ms later. Lengthening the fade means
    // moving both later steps, or they will run while the view is still dark.
    if (room.cameFrom(Scene::title_room_book)) {
        room.hideArrows();
        room.fadeTo(shared.black_back2, 0, {3000ms, 2000ms});
        room.at(5000ms, [=] { room.services().sound.BGMPlay(Bgm::dark); });
        room.at(5400ms, [=] { restoreHud(room); });
    }
}

} // namespace tesk::rooms
