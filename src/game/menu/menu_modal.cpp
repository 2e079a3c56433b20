/*
 * Keeps one window for changing content: viewModal empties it, slides it in and returns the group
 * to fill, and hideModal slides it out again.
 */
#include "game/menu/menu_modal.h"

#include "game/hud/close_button.h"
#include "game/menu/menu_needs.h"

#include <utility>

namespace tesk {

MenuModal::MenuModal(Node panel, const MenuNeeds& game)
    : sheet_(panel.addGroup().hide(), game.clock, game.util)
{
    sheet_.group.addPicture("img/UI/modal_window1.png", centred(screenCentre, 400, 230));
    addCloseButton(sheet_.group, "modalClose", {410, 75}, 40, game.withClick([this] { hideModal(); }));
    content_ = sheet_.group.addGroup();
}

Node MenuModal::viewModal()
{
    isShown_ = true;
    // Reopening during the slide out drops that slide's clean-up, so the old content may still be
    // here.
    content_.removeChildren();
    sheet_.group.show();
    sheet_.slideIn(0);
    return content_;
}

void MenuModal::hideModal()
{
    constexpr Ms slideOutTime = 700ms;
    if (!std::exchange(isShown_, false))
        return;
    sheet_.slideOut(slideOutTime, [this] {
        content_.removeChildren();
        sheet_.group.hide();
    });
}

} // namespace tesk
