/*
 * Plays the way from the title's black curtain into the first scene of play, as a chain in which a
 * tap or a timer starts the next step. The book can be tapped once the curtain has gone, opening
 * it arms the page, and the page sets off a timed cross-fade that ends in the tutorial. Closing
 * the tutorial changes the scene. Each hotspot stays off the screen outside its own step, which
 * keeps the steps in order.
 */
#include "game/front/opening.h"

#include "game/hud/close_button.h"
#include "game/hud/on_panel.h"
#include "game/hud/shared_objects.h"
#include "game/hud/sub_button.h"
#include "game/inventory/item_panel.h"
#include "game/menu/general_menu_panel.h"
#include "game/services/pubmesh.h"
#include "game/services/scenes.h"
#include "game/services/sound.h"
#include "game/services/str.h"

#include <fmt/core.h>

namespace tesk {
namespace {

// Moving a hotspot here switches it off without removing it; setting its usual y arms it again.
constexpr double parkedY = -3 * H;
constexpr int turningPages = 4;
constexpr Vec2 tutorialCentre{W / 2, 135};

TextStyle tutorialStyle(const Str& str)
{
    const std::string& language = str.getSelectLang();
    const double size = language == "ja" ? 14 : language == "th" ? 16 : 15;
    return str.style(size, 380, str.paragraphAlign());
}

} // namespace

Opening::Opening(const FrontNeeds& game, Node stage) : game_(game), stage_(stage)
{
    game.addScene(Scene::openingAnim, [this](Node view) { create(view); });
}

void Opening::create(Node view)
{
    view_ = view;
    view.addPicture("img/scene/title_room_book0.jpg", fullScreen);
    openBook_ = view.addPicture("img/scene/title_room_book.jpg", fullScreen).hide();
    bookHotspot_ =
        view.addTouchArea({150, parkedY, 190, 220}).named("book").onRelease([this] { openBook(); });
    pageHotspot_ =
        view.addTouchArea({240, parkedY, 130, 110}).named("page").onRelease([this] { turnPages(); });
    game_.shared.black_waku.show();

    // Runs when the curtain's tween completes, 800 + 500 = 1300 ms after the scene is built, so
    // the book can't be tapped in the dark.
    const auto offerBook = [this] {
        bookHotspot_.setY(30);
        game_.onPanel.hideCover();
    };
    game_.clock.tween(
        game_.shared.black_back,
        {.alpha = 0, .delay = 800ms, .time = 500ms, .easing = ease::inQuart, .onComplete = offerBook});
}

void Opening::openBook()
{
    game_.sound.play(Se::book_open_sound);
    game_.shared.spriteEventTimerHandler.cancel();
    // Parked at once, so that a second tap can't start the fade again. The page is armed when the
    // open book is fully visible, 600 ms from here.
    bookHotspot_.setY(parkedY);
    game_.clock.tween(openBook_, {.alpha = 1, .delay = 100ms, .time = 500ms, .onComplete = [this] {
                                      pageHotspot_.setY(90);
                                  }});
}

void Opening::turnPages()
{
    Scheduler& clock = game_.clock;
    Sound& sound = game_.sound;
    const SharedObjects& shared = game_.shared;
    const auto fade = [&](Node node, double alpha, Ms at, Ms time) {
        clock.tween(node, {.alpha = alpha, .delay = at, .time = time});
    };
    const auto addPicture = [&](const std::string& path) {
        return view_.addPicture(path, fullScreen).hide();
    };

    pageHotspot_.setY(parkedY);
    // Page n starts to fade in at (n - 1) seconds, so the fourth starts at 3000 ms and is opaque
    // at 3500 ms, well before the next scene's picture starts to cover it at 6500 ms.
    for (int page = 1; page <= turningPages; ++page)
        fade(addPicture(fmt::format("img/scene/title_room_book{}.jpg", page)), 1, (page - 1) * 1000ms, 500ms);
    clock.after(500ms, [&sound] {
        sound.play(Se::warp2);
        sound.BGMStop(Bgm::title, 3000ms);
    });

    fade(shared.black_waku, 0, 6500ms, 2500ms);
    fade(addPicture("img/scene/main_a_ue.jpg"), 1, 6500ms, 2500ms);
    fade(shared.main_a_ue, 1, 6500ms, 2500ms);
    fade(shared.snow2.hide().setY(0), 0.4, 8000ms, 1000ms);
    clock.after(8500ms, [&sound] { sound.BGMPlay(Bgm::drone, 2000ms); });
    clock.after(12000ms, [&sound] { sound.BGMPlay(Bgm::dark); });
    // All times in this method count from the tap, not from one another. The last fades end at
    // 9000 ms, so a longer sequence has to move this call as well.
    clock.after(12500ms, [this] { showTutorial(); });
}

void Opening::showTutorial()
{
    game_.menu.hideGeneralMenuBtn();
    game_.subButton.hide();
    game_.itemPanel.hideItemPanelBtn();
    game_.showHudGroups(true);

    tutorial_ = stage_.addGroup();
    // The card is invisible for its first second, and this area already keeps taps from the scene
    // and controls below.
    tutorial_.addTouchArea(fullScreen).swallowTouches();
    const Node card = tutorial_.addGroup().hide();
    card.addPicture("img/tutorial.jpg", centred(tutorialCentre, 430, 150));
    card.addText(game_.str.text("tutorial"), tutorialStyle(game_.str), tutorialCentre).setFill(black);
    addCloseButton(card, "removeTutorialBtn", {447.5, 67.5}, 45, [this] { beginPlay(); });
    game_.clock.tween(card, {.alpha = 1, .delay = 1000ms, .time = 300ms});
}

void Opening::beginPlay()
{
    tutorial_.remove();
    game_.scenes.go(Scene::main_a_ue);
    // The groups were shown with the tutorial, but their buttons were hidden there one by one, so
    // they have to be brought back here.
    game_.showHudControls();
    game_.shared.restBars();
    game_.sound.play(Se::button_sound);
    game_.clock.after(500ms, [this] { game_.pubmesh.showBanner(); });
}

} // namespace tesk
