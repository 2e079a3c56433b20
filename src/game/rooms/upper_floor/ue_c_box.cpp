// The screwed box. The plate inside pairs the chess pieces with the suits.
#include "game/rooms/fasteners.h"
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void ue_c_box(const Room& room)
{
    const Condition unscrewed = room.allSet(Flag::ue_c_screw1, 4);
    // Starts loose when all four screws were out before this visit. Otherwise afterTurn sets it
    // once the last screw has fallen.
    const Toggle lidLoose(static_cast<bool>(unscrewed)), open, plateHeld;

    room.background("img/scene/ue_c_box.jpg");
    room.overlay("img/scene/ue_c_box1.jpg", {122.5, 0, 206, 243.5}, always,
                 {.with = !open, .out = {0ms, 10ms}});
    room.overlay("img/scene/ue_c_box2.jpg", {96, 60, 255.5, 164.5}, plateHeld);

    const char* head = "img/scene/plus_screw2.png";
    const std::vector<Fastener> screws{
        {"screw1", Flag::ue_c_screw1, head, centred({172.5, 28.5}, 15, 15), {135, 0, 70, 70}, 340},
        {"screw2", Flag::ue_c_screw2, head, centred({307.5, 28.5}, 15, 15), {275, 0, 70, 70}, 340},
        {"screw3", Flag::ue_c_screw3, head, centred({172.5, 202.5}, 15, 15), {135, 165, 70, 70}, 510},
        {"screw4", Flag::ue_c_screw4, head, centred({307.5, 202.5}, 15, 15), {275, 165, 70, 70}, 510},
    };
    // Runs after each screw's turn, but goes on only when all four flags are set, so the first
    // three screws end here.
    const auto afterTurn = [=] {
        if (!unscrewed)
            return;
        room.closePanels();
        // The cover outlasts the fall by 800 ms, so the lid is already loose when the player can
        // press again.
        room.coverFor(screwFallTime + 800ms);
        room.at(screwFallTime, [=] {
            lidLoose.set();
            room.retire(Item::driver, room.is(Flag::stairs_screw));
        });
    };
    // Waits for the turn to finish, so the fall is timed from its end.
    addScrews(room, Item::driver, screws, [=](Flag) { room.at(screwTurnTime, afterTurn); });

    room.hotspot("held_plate", {100, 50, 260, 180}, plateHeld).does([=] {
        room.play({Se::c_box_plate_oku, Se::c_box_plate_toru});
        plateHeld.clear();
    });
    room.hotspot("plate", {180, 120, 80, 90}, open && !plateHeld).does([=] {
        room.play(Se::c_box_plate_oku);
        plateHeld.set();
    });
    // At most one of these three hotspots is live: the lid until it is open, then the plate or the
    // held plate by turns.
    room.hotspot("lid", {145, 10, 180, 220}, lidLoose && !open).does([=] {
        room.play(Se::ue_c_box_open_sound);
        open.set();
    });
    room.back(room.cameFrom(Scene::ue_b) ? Scene::ue_b : Scene::ue_c);
}

} // namespace tesk::rooms
