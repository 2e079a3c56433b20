// A fireplace that nothing leads to. It tries out a comment followed by an item gain.
#include "game/hud/on_scene.h"
#include "game/inventory/item_panel.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_a_danro(const Room& room)
{
    RoomServices& services = room.services();
    const Toggle tried;

    room.background("img/scene/danro.jpg");
    room.hotspot("fireplace", centred({240, 120}, 160, 120), !tried).does([=, &services] {
        if (services.itemPanel.find(Item::key1))
            return;
        tried.set();
        services.onScene.viewComment("時間差コメント表示テスト！");
        room.coverFor(2000ms, [=] {
            room.give(
                Item::key1,
                {.size = {200, 200}, .setsFlag = false, .picture = "img/item/1_b.png", .name = "アイテム1"});
            room.hideComment();
        });
    });
    room.back(Scene::_main, steps::silent);
}

} // namespace tesk::rooms
