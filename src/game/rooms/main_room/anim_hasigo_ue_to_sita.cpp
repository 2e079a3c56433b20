// Climbing down the ladder, from its top or out of the dark of the hatch.
#include "game/rooms/main_room/ladder.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void anim_hasigo_ue_to_sita(const Room& room)
{
    const bool fromAbove = room.cameFrom(Scene::ue_d_door);
    const Ms start = fromAbove ? 400ms : 0ms;

    room.mayLeadTo(Scene::main_d_hasigo);
    room.background("img/scene/main_d_hasigo3.jpg");
    ladder::slideIn(room, "img/scene/main_d_hasigo2.jpg", H, start);
    if (fromAbove) {
        room.fadeTo(room.overlay("img/scene/black01.jpg", fullScreen), 0, {100ms, 300ms});
        room.play(Se::ladder_sound, start);
    }
    room.at(start + ladder::stretch + ladder::rest,
            [=] { room.slideTo(Scene::main_d_hasigo, SceneEffect::fromBottom, ladder::stretch); });
}

} // namespace tesk::rooms
