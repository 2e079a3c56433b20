/*
 * Puts up the menu button and builds the panel that it opens. A press runs viewPanel, which dims
 * the backdrop and slides the sheet in; hidePanel puts away the modal window and the help, then
 * slides the sheet out. The entries lead to the title scene, outside links, the language picker,
 * the credits, the help and the sound switches. isOpen_ ties the two slides together: it is set as
 * the panel opens and cleared only when the closing slide arrives. Texts are read when the entries
 * are built, so a language change builds them again.
 */
#include "game/menu/general_menu_panel.h"

#include "game/hints/url_settings.h"
#include "game/hud/close_button.h"
#include "game/menu/menu_pages.h"

#include <utility>

namespace tesk {
namespace {

constexpr Ms dimTime = 300ms;
constexpr Ms slideOutTime = 610ms;
constexpr Ms musicFadeTime = 500ms;

constexpr Vec2 closeButtonAt{432.5, 52.5};
constexpr double closeButtonSide = 45;
constexpr double iconColumn = 380;

constexpr Color entryFill{0.98, 0.96, 0.91};
constexpr Color entryEdge{0.76, 0.63, 0.35};
constexpr Color pressedLabel{0.6, 0, 0};
constexpr Color greyedLabel{0.6, 0.6, 0.6, 0.6};

} // namespace

// The members are built in the order of their declaration: game_ comes first because the sheet
// takes its clock and util from it, and window_ and modal_ hang in the sheet's group. The window's
// group is added before the modal's, so what goes into window_ later still belongs to the earlier
// group.
GeneralMenuPanel::GeneralMenuPanel(const MenuNeeds& needs)
    : game_(needs), sheet_(game_.shared.generalMenuPanelGrp, game_.clock, game_.util),
      window_(sheet_.group.addGroup()), modal_(sheet_.group, game_)
{
    // The button hangs in a shared group outside the sheet, so it stays put while the panel
    // slides.
    addButton(game_.shared.generalMenuBtn,
              ImageButton{"generalMenuBtn", "img/UI/btn_home1.png", "img/UI/btn_home2.png",
                          centred({25, 25}, 50, 50),
                          released(game_.withClick([this] { viewPanel(openY); }))});

    window_.addPicture("img/UI/modal_window1.png", centred(screenCentre, 420, 250));
    addCloseButton(window_, "menuClose", closeButtonAt, closeButtonSide,
                   game_.withClick([this] { hidePanel(); }));
    entries_ = window_.addGroup();
    setButtons();
}

void GeneralMenuPanel::viewPanel(double y)
{
    // isOpen_ is still true during the closing slide, so a press at that time is ignored too.
    if (std::exchange(isOpen_, true))
        return;
    game_.clock.tween(sheet_.backdrop, {.alpha = 0.4, .time = dimTime});
    sheet_.slideIn(y);
}

void GeneralMenuPanel::hidePanel()
{
    if (!isOpen_)
        return;
    // A room may close the menu at any moment. A page left open would hang down and take every touch.
    modal_.hideModal();
    hideHelp();
    // The dimming is gone after 300 ms, while the panel itself needs 610 ms to leave.
    game_.clock.tween(sheet_.backdrop, {.alpha = 0, .time = dimTime});
    sheet_.slideOut(slideOutTime, [this] { isOpen_ = false; });
}

void GeneralMenuPanel::hideGeneralMenuBtn()
{
    hidePanel();
    game_.shared.generalMenuBtn.hide();
}

// Runs at construction and after each change of language. The language buttons live in the modal's
// content and not in entries_, so clearing the entries does not remove the button whose listener
// is running.
void GeneralMenuPanel::setButtons()
{
    entries_.removeChildren();
    addEntry("gmp_mainmenu", 93, [this] { leaveForTitle(); });
    addEntry("gmp_language", 123, [this] { viewLanguages(); });
    addEntry("gmp_walkthroughs", 153, [this] {
        game_.links.open(UrlSettings::indexPage(game_.str.getSelectLang()), Placement::to_guide);
    });
    addEntry("gmp_rateus", 198, [this] { game_.links.openStorePage(); });
    addEntry("gmp_donation", 228, {});

    // The name serves as the id and as part of both picture paths: "help" gives btn_help1.png and
    // btn_help2.png.
    const auto addIcon = [this](const std::string& name, double y, Action action) {
        addButton(entries_, ImageButton{name, "img/UI/btn_" + name + "1.png", "img/UI/btn_" + name + "2.png",
                                        centred({iconColumn, y}, 35, 35), released(game_.withClick(action))});
    };
    addIcon("credit", 104, [this] { addMenuContentCredit(modal_.viewModal(), game_.str); });
    addIcon("help", 143, [this] { viewHelp(); });
    addSoundOnOff(entries_, game_, {iconColumn, 182});
}

// An entry without an action is greyed.
void GeneralMenuPanel::addEntry(const char* key, double y, Action action)
{
    // The entries overlap a little, so only an edge tells one from the next.
    addButton(entries_, ShapeButton{.id = key,
                                    .place = centred({160, y}, 150, 32),
                                    .fill = entryFill,
                                    .pressedFill = entryFill,
                                    .outline = entryEdge,
                                    .label = game_.str.text(key),
                                    .style = game_.str.style(15),
                                    .labelColor = action ? black : greyedLabel,
                                    .pressedLabelColor = action ? pressedLabel : greyedLabel,
                                    .listener = action ? released(game_.withClick(action)) : nullptr});
}

// Closes the panel first, so on the title scene the entry does nothing more than that.
void GeneralMenuPanel::leaveForTitle()
{
    hidePanel();
    if (game_.scenes.current() == Scene::title)
        return;
    // With an interstitial the scene change is handed over as a callback; otherwise it happens at
    // once.
    if (game_.pubmesh.isWorthAsking())
        game_.pubmesh.showInterstitial(Placement::to_menu, [this] { goToTitle(); });
    else
        goToTitle();
}

void GeneralMenuPanel::goToTitle()
{
    game_.shared.parkBars();
    // The loop does not ask which track is playing; it tells each one listed to fade out.
    for (const Bgm track :
         {Bgm::drone, Bgm::normalend, Bgm::title, Bgm::noise, Bgm::wind, Bgm::dark, Bgm::true_end})
        game_.sound.BGMStop(track, musicFadeTime);
    game_.scenes.go(Scene::title);
}

void GeneralMenuPanel::viewLanguages()
{
    // The picker has already selected the new language when this runs, so the listeners and
    // setButtons read the new texts.
    const auto onChange = [this] {
        for (const Action& listener : languageListeners_)
            listener();
        setButtons();
    };
    // Hiding the modal ends in a slide whose arrival frees the touch blocker that the picker
    // switched on.
    addMenuContentLanguage(modal_.viewModal(), game_, onChange, [this] { modal_.hideModal(); });
}

void GeneralMenuPanel::viewHelp()
{
    helpGroup_ = sheet_.group.addGroup();
    // The group hangs in the sheet, which stands at -25 when opened by the button. A rectangle
    // only H tall would end 25 short of the bottom of the screen.
    helpGroup_.addRect(centred(screenCentre, W, 2 * H)).setAlpha(0.8).swallowTouches();
    help_.emplace(helpGroup_, game_.clock, game_.str);
    addCloseButton(helpGroup_, "helpClose", closeButtonAt, closeButtonSide,
                   game_.withClick([this] { hideHelp(); }));
}

void GeneralMenuPanel::hideHelp()
{
    // The book goes first, since its destructor works on nodes inside this group. hidePanel also
    // calls this when no help is open, and then the optional is empty.
    help_.reset();
    helpGroup_.remove();
}

} // namespace tesk
