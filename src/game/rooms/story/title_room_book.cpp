// The interlude's book, which draws the player back into the main room.
#include "game/hud/util.h"
#include "game/rooms/rooms.h"
#include "game/rooms/story/interlude.h"
#include "game/services/sound.h"

namespace tesk::rooms {

void title_room_book(const Room& room)
{
    RoomServices& services = room.services();
    const Node picture =
        room.overlay("img/scene/title_room_book_noise0.jpg", {{312, 136}, {W, H}, {0.65, 0.425}});
    services.sound.BGMPlay(Bgm::noise, 500ms);
    buildInterlude(room, picture, room.shared().title_room_book_noise, 1000ms, Toggle(true));

    // The blocker and the curtain are the main room's to lift.
    room.hotspot("book", {230, 100, 130, 80}).does([=, &services] {
        services.util.disableScreen(true);
        room.hideComment();
        room.play(Se::warp, 100ms);
        services.sound.BGMStop(Bgm::noise, 500ms);
        room.tween(picture, {.xScale = 5, .yScale = 5, .time = 3500ms});
        room.fadeTo(room.shared().black_back2, 1, {2500ms, 800ms});
        room.at(3300ms, [=] { room.go(Scene::main_a_ue); });
    });
}

} // namespace tesk::rooms
