/*
 * Builds the title, brings it in once any earlier play is put away, and leads back into the saved
 * game or on to the opening. Everything is first laid out hidden with the menu's hotspots off the
 * screen; a timer then fades it in and arms it. Both ways out darken the screen before they change
 * the scene. Taps are disabled during these passages, so a path that disables the screen has to
 * reach the call that enables it again.
 */
#include "game/front/title.h"

#include "engine/platform/device.h"
#include "game/front/consent.h"
#include "game/front/privacy_policy.h"
#include "game/hud/now_available_btn_param.h"
#include "game/hud/on_panel.h"
#include "game/hud/shared_objects.h"
#include "game/hud/spinner.h"
#include "game/hud/sub_button.h"
#include "game/hud/util.h"
#include "game/inventory/item_panel.h"
#include "game/menu/general_menu_panel.h"
#include "game/record/saver.h"
#include "game/services/alerts.h"
#include "game/services/bbs_lsn.h"
#include "game/services/pubmesh.h"
#include "game/services/scenes.h"
#include "game/services/sound.h"
#include "game/services/str.h"

namespace tesk {
namespace {

constexpr double parkedY = -3 * H;
constexpr double buttonsX = W - 60;
constexpr double buttonSide = 55;
constexpr double unavailableAlpha = 0.3;

constexpr Ms curtainTime = 2000ms;
constexpr Ms readyDelay = 1500ms;

// The label's group has a touch area that is taller than the text, so that a finger can hit it.
Node addLabel(Node view, const Str& str, const std::string& id, const std::string& text, Action action)
{
    constexpr double touchHeight = 30;
    const Node label = view.addGroup().named(id).hide();
    const Vec2 size = label.addText(text, str.style(13), {}).size();
    label.addTouchArea(centred({}, size.x, touchHeight));
    return label.setY(H - size.y - 10).onRelease(std::move(action));
}

std::string backgroundFor(const Record& record)
{
    return record.continueScene() ? "img/scene/title_room.jpg" : "img/scene/title_room0.jpg";
}

} // namespace

Title::Title(const FrontNeeds& game, Consent& consent) : game_(game), consent_(consent)
{
    // The frame is hidden before the next scene is built, so the opening, which uses it too, can
    // show it again in its own create.
    game.addScene(
        Scene::title, [this](Node view) { create(view); }, [this] { game_.shared.black_waku.hide(); });
    // The board is offered in Japanese only, so a change of language alters both its visibility
    // and the place of the menu button.
    game.menu.onLanguageChange([this] {
        setPositionY();
        bbsBtn_.show(offersBoard());
    });
}

void Title::setPositionY()
{
    // With the board, the menu button is at 110 and the board's at 110 + 55 = 165, right below it.
    // Without it, the menu button is alone at 150.
    const double y = offersBoard() ? 110 : 150;
    menuBtn_.setY(y);
    bbsBtn_.setY(y + buttonSide);
}

std::vector<std::string> titlePictures(const Record& record, const SharedObjects& shared)
{
    // Uses the same backgroundFor as create, so the pictures made ready are the ones that the
    // title then shows.
    return {backgroundFor(record), shared.black_waku.picture()};
}

std::vector<std::string> Title::firstPictures() const
{
    return titlePictures(game_.saver.get(), game_.shared);
}

bool Title::isInProgress() const
{
    // Asks the record each time, so the answer is right again as soon as the progress is reset.
    return game_.saver.get().continueScene().has_value();
}

bool Title::offersBoard() const
{
    return game_.str.getSelectLang() == "ja";
}

void Title::create(Node view)
{
    view_ = view;
    game_.pubmesh.hideBanner();
    game_.util.disableScreen(true);

    view.addPicture(backgroundFor(game_.saver.get()), fullScreen);
    logo_ = view.addPicture("img/logo.png", {20, 10, 300, 150}).hide();
    continue_ = addEntry("continue", "img/UI/menu_continue", {40, 165}, 170, [this] { continueGame(); });
    newGame_ = addEntry("new_game", "img/UI/menu_start", {41, 215}, 160, [this] { newGame(); });
    promotion_ = game_.nowAvailableBtn.add(view, {buttonsX, H - 72}).hide();
    addSmallPrint();
    addButtons();
    game_.shared.black_waku.show();

    // The first title after start-up has no previous scene and nothing to put away. Taps are then
    // accepted 1700 + 1500 = 3200 ms after create, and on a return after 1000 + 1500 = 2500 ms.
    const bool isReturn = game_.scenes.previous().has_value();
    if (isReturn)
        putPlayAway();
    game_.clock.after(isReturn ? 1000ms : 1700ms, [this] {
        appear();
        game_.spinner.stop();
    });
}

Title::Entry Title::addEntry(const std::string& id, const std::string& picture, Vec2 at, double touchWidth,
                             Action action)
{
    // The normal and the pressed picture share one place, so showing the second covers the first.
    // The hotspot is separate and starts parked, so a hidden entry can't be tapped.
    const Place place{at.x, at.y, 200, 40};
    return {view_.addPicture(picture + ".png", place).hide(),
            view_.addPicture(picture + "1.png", place).hide(),
            view_.addTouchArea({40, parkedY, touchWidth, 46}).named(id).onRelease(std::move(action))};
}

void Title::addSmallPrint()
{
    privacyLabel_ = addLabel(view_, game_.str, "privacy_policy", "Privacy Policy", [this] {
        // Removing the overlay of an earlier tap first keeps a second tap from stacking another on
        // top.
        privacyPolicy_.remove();
        privacyPolicy_ = openPrivacyPolicy(view_, game_);
    });
    consentLabel_ = addLabel(view_, game_.str, "gdpr", "| GDPR", [this] {
        consent_.askAgain();
        game_.sound.play(Se::button_sound);
    });

    // The second label is placed from the measured width of the first. With a width of 100, the
    // first is at 55 + 50 = 105 and the second at 105 + 85 = 190.
    const double width = privacyLabel_.contentBounds().width;
    privacyLabel_.setX(55 + width / 2);
    consentLabel_.setX(privacyLabel_.x() + 0.85 * width);
}

void Title::addButtons()
{
    // The y of 0 is only provisional: setPositionY sets the real one, and runs after both buttons
    // exist.
    const Place place = centred({buttonsX, 0}, buttonSide, buttonSide);
    const auto openMenu = [this] {
        game_.menu.viewPanel(GeneralMenuPanel::openY);
        game_.sound.play(Se::button_sound);
    };
    bbsBtn_ = addButton(view_, ImageButton{"bbsBtn", "img/UI/btn_bbs1.png", "img/UI/btn_bbs2.png", place,
                                           game_.bbsLsn.set(2)})
                  .hide();
    menuBtn_ = addButton(view_, ImageButton{"title_menu", "img/UI/btn_home1.png", "img/UI/btn_home2.png",
                                            place, released(openMenu)})
                   .hide();
    setPositionY();
}

// Play may have been left at any moment, in the middle of a cut-scene too.
void Title::putPlayAway()
{
    const SharedObjects& shared = game_.shared;
    game_.menu.hideGeneralMenuBtn();
    game_.subButton.hide();
    game_.itemPanel.hide();
    game_.onPanel.hideCover();
    game_.showHudGroups(false);
    shared.parkBars();
    // This fade ends 2000 ms after create, half a second before the title takes taps.
    game_.clock.tween(shared.blackRect.show(), {.alpha = 0, .time = curtainTime, .easing = ease::inQuad});
}

void Title::appear()
{
    const auto fadeIn = [this](Node node, double alpha = 1) {
        game_.clock.tween(node, {.alpha = alpha, .delay = readyDelay, .time = 1500ms});
    };
    for (const Node& node : {logo_, newGame_.picture, privacyLabel_, menuBtn_})
        fadeIn(node);
    // Without a saved game the entry stays faint. Its hotspot is armed all the same, and
    // continueGame turns the tap down.
    fadeIn(continue_.picture, isInProgress() ? 1 : unavailableAlpha);
    if (game_.nowAvailableBtn.isView())
        fadeIn(promotion_);
    if (get_gdpr_locale(game_.device.info()))
        fadeIn(consentLabel_);
    if (offersBoard())
        fadeIn(bbsBtn_);

    // Repeating create's call keeps taps off even if something enabled the screen during the wait.
    game_.util.disableScreen(true);
    game_.clock.after(readyDelay, [this] {
        game_.util.disableScreen(false);
        game_.sound.BGMPlay(Bgm::title);
        // The areas are 46 high, so they cover 160 to 206 and 210 to 256 and don't overlap.
        continue_.hotspot.setY(160);
        newGame_.hotspot.setY(210);
    });
}

void Title::continueGame()
{
    if (!isInProgress())
        return;
    game_.util.disableScreen(true);
    game_.sound.play(Se::game_start_sound);
    continue_.pressed.show();
    game_.sound.BGMStop(Bgm::title, 500ms);
    game_.clock.tween(game_.shared.black_back, {.alpha = 1, .time = 150ms, .easing = ease::inQuad});

    // Called directly, or handed to the interstitial to be called from there. Either way the 500
    // ms wait comes before play is rebuilt, and without an advert the curtain, black after 150 ms,
    // hides the change.
    const Action resume = [this] { game_.clock.after(500ms, [this] { resumePlay(); }); };
    if (game_.pubmesh.isWorthAsking())
        game_.clock.after(100ms,
                          [this, resume] { game_.pubmesh.showInterstitial(Placement::continue_, resume); });
    else
        resume();
}

void Title::resumePlay()
{
    const SharedObjects& shared = game_.shared;
    shared.black_ue.setY(-50);
    shared.black_sita.setY(270);
    game_.showHudControls();
    game_.showHudGroups(true);
    // Two curtains are lifted together: black_back was darkened by continueGame, and blackRect is
    // shown here. The scene changes beneath them as their fade begins.
    for (const Node& curtain : {shared.blackRect.show(), shared.black_back})
        game_.clock.tween(curtain, {.alpha = 0, .time = curtainTime, .easing = ease::inQuad});
    // value() would throw without a saved scene. continueGame has checked for one, and taps have
    // been disabled since.
    game_.scenes.go(game_.saver.get().continueScene().value());

    game_.clock.after(curtainTime, [this] {
        game_.pubmesh.showBanner();
        game_.sound.BGMPlay(Bgm::dark);
        game_.sound.BGMPlay(Bgm::drone, 500ms);
        game_.util.disableScreen(false);
    });
}

void Title::newGame()
{
    newGame_.pressed.show();
    // With nothing to lose there is no question, and the opening follows directly.
    if (!isInProgress()) {
        game_.sound.play(Se::game_start_sound);
        game_.sound.BGMStop(Bgm::title, 5500ms);
        leaveForOpening();
        return;
    }

    const auto startOver = [this] {
        game_.sound.play(Se::game_start_sound);
        // The reset comes before the item bar is loaded, so that the bar can't take up the old
        // game's items.
        game_.saver.resetProgress();
        game_.itemPanel.load();
        game_.clock.after(curtainTime, [this] { game_.sound.BGMStop(Bgm::title, 500ms); });
        leaveForOpening();
    };
    const auto keepProgress = [this] {
        game_.sound.play(Se::button_sound);
        newGame_.pressed.hide();
    };
    game_.sound.play(Se::button_sound);
    // Taps can arrive in one batch, and a continue behind the question would resume a game that is then
    // reset.
    game_.util.disableScreen(true);
    // The two answers are captured by value, since the locals are gone by the time the timer
    // fires. The pressed picture stays on while the question is open, and only keepProgress hides
    // it.
    game_.clock.after(1ms, [=, this] {
        game_.util.disableScreen(false);
        game_.alerts.askYesNo("text_other", startOver, keepProgress);
    });
}

void Title::leaveForOpening()
{
    // The curtain is black after 500 ms and the scene changes at 2000 ms. black_back is left
    // opaque on purpose: the opening's create fades it out.
    game_.util.disableScreen(true);
    game_.clock.tween(game_.shared.black_back, {.alpha = 1, .time = 500ms, .easing = ease::inQuart});
    game_.clock.after(curtainTime, [this] {
        game_.util.disableScreen(false);
        game_.scenes.go(Scene::openingAnim);
    });
}

} // namespace tesk
