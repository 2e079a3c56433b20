// Climbing the ladder: to its top, or on through the hatch when that is open.
#include "game/rooms/main_room/ladder.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void anim_hasigo_sita_to_ue(const Room& room)
{
    constexpr Ms halfway = ladder::stretch + ladder::rest;
    room.background("img/scene/main_d_hasigo.jpg");
    ladder::slideIn(room, "img/scene/main_d_hasigo2.jpg", -H, 0ms);
    if (!room.is(Flag::stairs_door_open))
        return room.at(halfway,
                       [=] { room.slideTo(Scene::main_d_hasigo_ue, SceneEffect::fromTop, ladder::stretch); });

    room.mayLeadTo(Scene::ue_d_door);
    ladder::slideIn(room, "img/scene/main_d_hasigo3.jpg", -H, halfway);
    room.fadeTo(room.overlay("img/scene/black01.jpg", fullScreen).hide(), 1, {1100ms, 300ms});
    room.at(1400ms, [=] { room.go(Scene::ue_d_door); });
}

} // namespace tesk::rooms
