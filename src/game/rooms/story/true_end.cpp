// The true ending: the mended book closes in the reading room, by morning light. Progress starts afresh.
#include "engine/platform/device.h"
#include "game/hud/now_available_btn_param.h"
#include "game/inventory/item_panel.h"
#include "game/record/saver.h"
#include "game/rooms/room_hud.h"
#include "game/rooms/rooms.h"
#include "game/rooms/story/ending.h"
#include "game/services/bbs_lsn.h"
#include "game/services/links.h"
#include "game/services/sound.h"
#include "game/services/str.h"

namespace tesk::rooms {

namespace {

constexpr Ms resetTime = 4000ms, choiceTime = 12500ms;

// The answer captures the services and not the room, so it does not depend on the visit still
// running.
void askForReview(const Room& room)
{
    RoomServices& s = room.services();
    s.dialogs.showAlert({.title = s.str.text("review_title"),
                         .message = s.str.text("text_true"),
                         .buttons = {s.str.text("text_true1"), s.str.text("text_true3")},
                         .onAnswer = [&s](int button) {
                             s.sound.play(Se::button_sound);
                             if (button == 1)
                                 s.links.openStorePage();
                         }});
}

// The buttons go into `group` while it is hidden, so that one fade in `true_end` brings them all
// in together.
void addChoices(const Room& room, Node group)
{
    RoomServices& s = room.services();
    const auto labelled = [&](const char* name, const char* key, double x, Action action) {
        // The label reuses the button's centre and width, so text and picture stay aligned when
        // `x` changes.
        const Place place = centred({x, 280}, 120, 40);
        addButton(group, ImageButton{name, "img/itemPanel/back_002.png", "img/itemPanel/back_003.png", place,
                                     released(action)});
        group.addText(s.str.text(key), s.str.style(16, place.size.x, Align::centre), place.at);
    };

    // Built in each language but shown only in Japanese.
    addButton(group, ImageButton{"board", "img/UI/btn_bbs1.png", "img/UI/btn_bbs2.png",
                                 centred({440, 40}, 55, 55), s.bbsLsn.set(1)})
        .show(s.str.getSelectLang() == "ja");
    labelled("to_title", "gmp_mainmenu", 80, [=] {
        acceptChoice(room);
        // `acceptChoice` has turned the touch blocker on, so no second press can cut into these
        // 500 ms.
        room.at(500ms, [=] { leaveForTitle(room); });
    });
    labelled("rate", "gmp_rateus", 240, [=, &s] {
        s.links.openStorePage();
        room.play(Se::button_sound);
    });
    s.nowAvailableBtn.add(group, {420, 260}).show(s.nowAvailableBtn.isView());
}

} // namespace

void true_end(const Room& room)
{
    RoomServices& s = room.services();
    room.background("img/scene/title_room.jpg");
    // Each layer is hidden first and then fades in over the one below: the second picture from
    // 1500 to 2500 ms, the third from 2500 to 3500, the logo from 6000 to 11000.
    room.fadeTo(room.background("img/scene/title_room2.jpg").hide(), 1, {1500ms, 1000ms});
    room.fadeTo(room.background("img/scene/title_room4.jpg").hide(), 1, {2500ms, 1000ms});
    room.fadeTo(room.overlay("img/UI/logo_trueend.png", centred(screenCentre, 320, 80)).hide(), 1,
                {6000ms, 5000ms});
    const Node choices = room.pictures().addGroup().hide();
    addChoices(room, choices);

    hideHud(room);
    room.play(Se::book_open_sound, 2500ms);
    room.at(resetTime, [&s] {
        s.sound.BGMPlay(Bgm::true_end);
        s.saver.resetProgress();
        // Loaded after the reset, so that the panel no longer shows the items of the finished
        // game.
        s.itemPanel.load();
    });
    room.fadeTo(choices, 1, {choiceTime, 1000ms});
    const Toggle offered;
    // The blocker lifts and the review dialog opens as the choices start their fade, a second
    // before they are fully shown.
    room.at(choiceTime, [=, &s] {
        offered.set();
        s.util.disableScreen(false);
        askForReview(room);
    });
    room.mayLeadTo(Scene::title, offered);
    room.onLeave([&s] { s.sound.BGMStop(Bgm::true_end, 500ms); });
}

} // namespace tesk::rooms
