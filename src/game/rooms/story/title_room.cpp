// The interlude: the book's first page shows the reading room. The first visit takes its time.
#include "game/hud/util.h"
#include "game/rooms/room_hud.h"
#include "game/rooms/rooms.h"
#include "game/rooms/story/interlude.h"
#include "game/services/sound.h"

namespace tesk::rooms {

void title_room(const Room& room)
{
    // Read before the next line sets the flag, or every visit would count as a repeat.
    const bool first = room.get(Flag::title_room_come) == 0;
    room.set(Flag::title_room_come);

    hideHud(room);
    const Node picture = room.background("img/scene/title_room_noise0.jpg");
    room.fadeTo(room.shared().black_back2, 0, {2000ms, 2000ms});
    room.at(2500ms, [=] { room.services().sound.BGMPlay(Bgm::noise); });
    // A first visit gets its first burst at 7000 ms, the comment at 12500 and touch at 14500; a
    // repeat has them at 2000, 3500 and 4500.
    buildInterlude(room, picture, room.shared().title_room_noise, first ? 7000ms : 2000ms, Toggle(false));
    room.at(first ? 12500ms : 3500ms, [=] { room.comment("text15"); });
    room.at(first ? 14500ms : 4500ms, [=] { room.services().util.disableScreen(false); });

    room.hotspot("book", {180, 170, 170, 110}).goesTo(Scene::title_room_book);
}

} // namespace tesk::rooms
