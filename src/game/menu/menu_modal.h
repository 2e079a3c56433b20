// The window that slides over the general menu with the language picker or the credits in it.
#pragma once

#include "game/menu/sliding_sheet.h"

namespace tesk {

struct MenuNeeds;

class MenuModal {
public:
    MenuModal(Node panel, const MenuNeeds& game);

    // Slides the window in, and returns the group to fill.
    Node viewModal();
    // Does nothing unless the window is on show.
    void hideModal();

private:
    SlidingSheet sheet_;
    Node content_;
    bool isShown_ = false;
};

} // namespace tesk
