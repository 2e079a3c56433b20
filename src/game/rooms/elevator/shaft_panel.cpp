/*
 * Builds the panel scene for both ways of reaching it, with one set of pictures and hotspots. The
 * two screw flags unlock the panel, a toggle that lasts only for this visit opens and closes it,
 * and the key can be taken only while it is open. The way of arrival changes which flags record
 * the player's deeds and how far the second screw drops.
 */
#include "game/rooms/elevator/shaft_panel.h"

#include "game/rooms/fasteners.h"

namespace tesk::rooms {

void buildShaftPanel(const Room& room, Reached reached)
{
    const bool fallen = reached == Reached::afterFall;
    const Condition unscrewed = room.allSet(Flag::ev_naka_screw1, 2);
    // A key taken after the fall stays marked until a later fall ends, wherever the player goes meanwhile.
    const Condition keyInside = room.notTaken(Item::key3) && !room.is(Flag::item_key3_dammy);
    const Toggle open;

    room.background("img/scene/ev_naka_hole.jpg");
    room.overlay("img/scene/ev_naka_hole1.jpg", {175, 13, 133.5, 218.5}, !open);
    room.overlay("img/scene/ev_naka_hole4.jpg", {184, 0, 255, 320}, open);
    room.overlay("img/scene/ev_naka_hole2.jpg", {218, 69, 46.5, 83}, open && keyInside);

    const Hotspot opener = room.hotspot("panel", {180, 20, 120, 190}, unscrewed && !open).does([=] {
        room.play(Se::ev_naka_sound);
        open.set();
    });
    room.hotspot("close", {260, 100, 120, 190}, open).does([=] {
        room.play(Se::ev_naka_sound);
        open.clear();
        opener.setTop(30);
    });
    room.hotspot("key", {200, 50, 90, 110}, open && keyInside).does([=] {
        room.give(Item::key3, {.size = {330, 220}, .flag = fallen ? Flag::item_key3_dammy : Flag::item_key3});
    });

    const char* head = "img/scene/minus_coin.png";
    const std::vector<Fastener> screws{
        {"screw1", Flag::ev_naka_screw1, head, centred({240.5, 53}, 40, 40), {200, 10, 80, 80}, 340},
        {"screw2",
         Flag::ev_naka_screw2,
         head,
         centred({240.5, 178}, 40, 40),
         {200, 140, 80, 80},
         fallen ? 460 : 340},
    };
    // Called after the screw's own flag is set, so unscrewed already counts this screw. The first
    // one out, whichever it is, stops at the check and the coin is kept; the second uses it up.
    addScrews(room, Item::coin, screws, [=](Flag screw) {
        // The mark is set beside the screw's ordinary flag, not in its place.
        if (fallen)
            room.set(screw == Flag::ev_naka_screw1 ? Flag::ev_naka_screw1_dammy : Flag::ev_naka_screw2_dammy);
        if (!unscrewed)
            return;
        if (fallen)
            room.set(Flag::coin_dammy);
        room.useUp(Item::coin);
        // The second flag makes the panel's hotspot live at once, so the cover lasts until the
        // head has finished turning and falling.
        room.coverFor(screwTurnTime + screwFallTime);
    });
}

} // namespace tesk::rooms
