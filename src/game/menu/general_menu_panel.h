// The menu button at the top left, and the panel that it slides down over the screen.
#pragma once

#include "game/menu/help.h"
#include "game/menu/menu_modal.h"
#include "game/menu/menu_needs.h"

namespace tesk {

class GeneralMenuPanel {
public:
    // Where the open panel stands, clear of the lower letterbox bar.
    static constexpr double openY = -25;

    explicit GeneralMenuPanel(const MenuNeeds& needs);

    // Each does nothing when the panel is already so. The touch blocker is on while the panel slides.
    void viewPanel(double y = 0);
    void hidePanel();

    void viewGeneralMenuBtn() { game_.shared.generalMenuBtn.show(); }
    // Closes the panel too.
    void hideGeneralMenuBtn();

    // For whoever shows something that depends on the language. A listener stays for the whole run.
    void onLanguageChange(Action listener) { languageListeners_.push_back(std::move(listener)); }

private:
    void setButtons();
    void addEntry(const char* key, double y, Action action);

    void leaveForTitle();
    void goToTitle();
    void viewLanguages();
    void viewHelp();
    void hideHelp();

    const MenuNeeds game_;
    SlidingSheet sheet_;
    Node window_, entries_;
    MenuModal modal_;
    Node helpGroup_;
    std::optional<Help> help_;
    bool isOpen_ = false; // until the closing slide has ended
    std::vector<Action> languageListeners_;
};

} // namespace tesk
