/*
 * Shows the yes-or-no question and the offline notice through the platform's dialogs.
 */
#include "game/services/alerts.h"

#include "game/services/str.h"

namespace tesk {

void Alerts::askYesNo(const std::string& key, Action onYes, Action onNo)
{
    // Buttons are numbered from 1: on iOS yes is button 2, so it goes to index 1. Another answer
    // than yes runs onNo, if given.
    const int yesButton = device_.info().platform == PlatformName::ios ? 2 : 1;
    std::vector buttons(2, str_.text("text_no"));
    buttons[yesButton - 1] = str_.text("text_yes");

    const auto onAnswer = [=](int button) {
        if (const Action& action = button == yesButton ? onYes : onNo)
            action();
    };
    dialogs_.showAlert({.message = str_.text(key), .buttons = buttons, .onAnswer = onAnswer});
}

void Alerts::noConnection()
{
    dialogs_.showAlert({.message = str_.text("no_connection"), .buttons = {"OK"}});
}

} // namespace tesk
