/*
 * Builds a grid of language buttons with a check mark on the current one. A choice blocks touches,
 * starts the spinner, switches the language and reports through onChange; after changeTime, onDone
 * runs and the spinner stops.
 */
#include "engine/widgets.h"
#include "game/menu/menu_needs.h"
#include "game/menu/menu_pages.h"

namespace tesk {
namespace {

constexpr int buttonsInRow = 5;
// How long the spinner shows after a choice.
constexpr Ms changeTime = 1000ms;

// A code without an entry makes at() throw std::out_of_range, so a language added to Str needs a
// name here as well.
const char* ownName(std::string_view code)
{
    // clang-format off
    static const std::map<std::string_view, const char*> names{
        {"en", "English"},
        {"es", "Español"},
        {"pt", "Português"},
        {"de", "deutsch"},
        {"fr", "Français"},
        {"it", "italiano"},
        {"ru", "Русский"},
        {"nl", "Nederlands"},
        {"tr", "Türkçe"},
        {"ar", "العربية"},
        {"hi", "हिन्दी"},
        {"th", "ภาษาไทย"},
        {"vi", "Tiếng Việt"},
        {"id", "Indonesia"},
        {"zh_Hant", "繁體中文"},
        {"zh_Hans", "简体中文"},
        {"ko", "한국어"},
        {"ja", "日本語"},
    };
    // clang-format on
    return names.at(code);
}

// Fills rows from the left: index 7 is column 2 of row 1, hence {240, 155}.
Place buttonPlace(int index)
{
    return centred({100.0 + 70 * (index % buttonsInRow), 115.0 + 40 * (index / buttonsInRow)}, 65, 30);
}

void selectLanguage(const MenuNeeds& game, const std::string& code)
{
    game.setting.select_language = code;
    game.str.setSelectLang(code);
    game.str.setFont();
}

} // namespace

void addMenuContentLanguage(Node parent, const MenuNeeds& game, Action onChange, Action onDone)
{
    const Node buttons = parent.addGroup();
    // Waits hidden at the first place until the current language or a choice moves it.
    const Node checkMark = parent.addPicture("img/UI/check_mark.png", buttonPlace(0)).hide();

    const auto choose = [=, &game](const std::string& code, Vec2 at) {
        game.util.disableScreen(true);
        game.spinner.start();
        checkMark.moveTo(at).show();
        // Must come before onChange, whose receivers read texts in the selected language.
        selectLanguage(game, code);
        onChange();
        game.clock.after(changeTime, [&game, onDone] {
            onDone();
            game.spinner.stop();
        });
    };

    int index = 0;
    for (const std::string_view language : Str::getAllLanguageTypes()) {
        // The listener runs long after this loop, so it captures a string of its own.
        const std::string code(language);
        const Place place = buttonPlace(index++);
        const Node button = addButton(
            buttons, ImageButton{"language_" + code, "img/UI/option_button1.jpg", "img/UI/option_button2.jpg",
                                 place, released(game.withClick([=] { choose(code, place.at); }))});
        buttons.addText(ownName(code), game.str.style(10), place.at).setFill(black);
        if (code == game.str.getSelectLang()) {
            // The current language cannot be chosen again: its button loses its listener.
            button.onTouch({});
            checkMark.moveTo(place.at).show();
        }
    }
}

} // namespace tesk
