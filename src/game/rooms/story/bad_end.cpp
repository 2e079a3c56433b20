// The bad ending: a logo in the dark, and the choice of the title or the moment before the jump.
#include "game/hud/on_panel.h"
#include "game/rooms/room_hud.h"
#include "game/rooms/rooms.h"
#include "game/rooms/story/ending.h"

namespace tesk::rooms {

void bad_end(const Room& room)
{
    const SharedObjects& shared = room.shared();
    const Toggle offered, chosen;
    const Fading lingering{offered && !chosen, {0ms, 600ms}, {100ms, 400ms}};

    hideHud(room);
    room.services().onPanel.dismissPanels(); // the key's, if it was taken as the dark closed in
    room.coverFor(3400ms);
    room.fadeTo(room.borrow(shared.badend_logo), 1, {1400ms, 900ms});
    room.at(2300ms, [=] { offered.set(); });

    const auto choice = [&](const char* name, Node text, Ms pause, Action leave) {
        room.overlay(text, always, lingering).setFill({0.5, 0, 0});
        room.hotspot(name, Place({470, text.y()}, {150, 50}, anchor::right), offered).does([=] {
            acceptChoice(room);
            text.setFill({0.8, 0.2, 0.2});
            chosen.set();
            room.fadeTo(room.shared().badend_logo, 0, lingering.out);
            room.at(pause, leave);
        });
    };
    room.mayLeadTo(Scene::title, offered);
    choice("to_title", shared.back_to_title_text2, 500ms, [=] { leaveForTitle(room); });
    choice("to_before", shared.back_to_before_text2, 1000ms, [=] { room.go(Scene::ue_c_wall_sita); });
}

} // namespace tesk::rooms
