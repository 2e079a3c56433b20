// Looking down the empty shaft. The player may jump, and the bad ending leads back here.
#include "game/rooms/room_hud.h"
#include "game/rooms/rooms.h"
#include "game/services/alerts.h"
#include "game/services/sound.h"

namespace tesk::rooms {

void ue_c_wall_sita(const Room& room)
{
    const SharedObjects& shared = room.shared();
    room.background("img/scene/ue_c_wall_sita.jpg");
    const Node plunge =
        room.overlay("img/scene/ue_c_wall_sita1.jpg", {{240, 136}, {W, H}, {0.5, 0.475}}).hide();

    // The cut-scene mode and the curtain are handed on to the first scene of the fall.
    const Action jump = room.handler([=, curtain = shared.black_back] {
        room.beginCutScene();
        room.hideComment();
        room.fadeTo(plunge, 1, {700ms, 400ms});
        room.tween(plunge, {.xScale = 3, .yScale = 3, .delay = 1000ms, .time = 500ms});
        room.play(Se::jump_sound, 1500ms);
        room.fadeTo(curtain, 1, {1600ms, 500ms});
        room.at(2100ms, [=] { room.go(Scene::ue_c_fall1); });
    });
    room.hotspot("shaft", {120, 100, 250, 150}).does([=] {
        room.at(1ms, [=] { room.services().alerts.askYesNo("text11", jump); });
    });
    room.mayLeadTo(Scene::ue_c_fall1);
    room.back(Scene::ue_c);

    if (room.cameFrom(Scene::bad_end)) {
        room.fadeTo(shared.black_back2.show(), 0, {1000ms, 500ms});
        room.at(1500ms, [=] {
            room.services().sound.BGMPlay(Bgm::dark, 500ms);
            restoreHud(room);
        });
    }
}

} // namespace tesk::rooms
