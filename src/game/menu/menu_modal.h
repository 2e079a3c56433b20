// The window that slides over the general menu with the language picker or the credits in it.
#pragma once

#include "game/menu/sliding_sheet.h"

namespace tesk {

struct MenuNeeds;

class MenuModal {
public:
    // `onSlide` hears when the window sets out to come or to go.
    MenuModal(Node panel, const MenuNeeds& game, std::function<void(bool isShown)> onSlide);

    // Slides the window in, and returns the group to fill.
    Node viewModal();
    // Does nothing unless the window is on show.
    void hideModal();

private:
    SlidingSheet sheet_;
    std::function<void(bool)> onSlide_;
    Node content_;
    bool isShown_ = false;
};

} // namespace tesk
