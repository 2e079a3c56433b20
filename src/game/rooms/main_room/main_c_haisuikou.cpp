// The floor drain, from which the string with the hook fishes the drawer's handle.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

void main_c_haisuikou(const Room& room)
{
    constexpr Vec2 raised{177, -220}, sunk{189, -85};
    constexpr Ms haulTime = 1250ms;
    const Condition waiting = room.notTaken(Item::handle);
    // Starts lowered only on the way back from the view above with the flag at 1; any other
    // arrival finds the string up.
    const Toggle lowered(room.cameFrom(Scene::main_c_haisuikou_up) && room.get(Flag::himo_turusitayo) == 1);
    const Toggle caught;

    room.background("img/scene/main_c_haisuikou.jpg");
    const Node line =
        room.showWhile(room.pictures().addGroup().moveTo(raised), waiting, {lowered, {0ms, 150ms}});
    line.addPicture("img/scene/main_b_haisuikou1.png", {0, 0, 140, 420});
    // Fades in over the same 220 ms in which the handle on the floor fades out, so that one seems
    // to become the other.
    room.showWhile(line.addPicture("img/scene/main_b_haisuikou2.png", {0, 0, 140, 420}), always,
                   {caught, {0ms, 220ms}});
    const Node handle = room.overlay("img/scene/main_b_haisuikou3.png", centred({268, 185}, 43, 43), waiting,
                                     {.with = !caught, .out = {0ms, 220ms}});
    room.overlay("img/scene/main_c_haisuikou4.png", {201.5, 95.5, 278.5, 224.5});

    const auto lower = [=] {
        room.closePanels();
        lowered.set();
    };
    // Giving the handle also ends waiting, on which the string, the floor's handle and both
    // hotspots depend.
    const auto land = [=] {
        room.takeAway(Item::himo_hari);
        room.give(Item::handle, {.size = {240, 160}});
    };
    // Enabled while the string is up and the next hotspot while it is down, so the two are not
    // enabled together.
    room.hotspot("drain", {130, 80, 230, 140}, waiting && !lowered)
        .with(Item::himo_hari, lower)
        .goesTo(Scene::main_c_haisuikou_up);
    room.hotspot("string", {220, 0, 140, 220}, waiting && lowered).does([=] {
        room.beginCutScene();
        // Down until 1250 ms, the handle tilts at 1350 ms, it is caught at 2000 ms, and the haul
        // back ends at 3250 ms, when the cut-scene does.
        room.tween(line, {.x = sunk.x, .y = sunk.y, .xScale = 0.8, .yScale = 0.8, .time = haulTime});
        room.play(Se::c_box_plate_oku, 1300ms);
        room.at(1350ms, [=] { handle.setRotation(20); });
        room.at(2000ms, [=] { caught.set(); });
        room.tween(
            line,
            {.x = raised.x, .y = raised.y, .xScale = 1, .yScale = 1, .delay = 2000ms, .time = haulTime});
        room.endCutScene(3250ms, land, 300ms);
    });
    room.mayGive(Item::handle);
    // Both walls are announced, since the arrow chooses between them at the tap.
    room.mayLeadTo(Scene::main_b);
    room.mayLeadTo(Scene::main_c);
    room.arrow(ArrowName::bottom, [=] {
        // The flag is read here before the next line clears it; cleared first, the arrow would
        // lead to main_c every time.
        room.go(room.is(Flag::main_c_haisuikou_back) ? Scene::main_b : Scene::main_c, steps::zoom);
        room.set(Flag::main_c_haisuikou_back, 0);
    });
}

} // namespace tesk::rooms
