#include "game/menu/menu_modal.h"

#include "game/hud/close_button.h"
#include "game/menu/menu_needs.h"

#include <utility>

namespace tesk {

MenuModal::MenuModal(Node panel, const MenuNeeds& game, std::function<void(bool)> onSlide)
    : sheet_(panel.addGroup().hide(), game.clock, game.util), onSlide_(std::move(onSlide))
{
    sheet_.group.addPicture("img/UI/modal_window1.png", centred(screenCentre, 400, 230));
    addCloseButton(sheet_.group, "modalClose", {410, 75}, 40, game.withClick([this] { hideModal(); }));
    content_ = sheet_.group.addGroup();
}

Node MenuModal::viewModal()
{
    isShown_ = true;
    content_.removeChildren();
    sheet_.group.show();
    onSlide_(true);
    sheet_.slideIn(0);
    return content_;
}

void MenuModal::hideModal()
{
    constexpr Ms slideOutTime = 700ms;
    if (!std::exchange(isShown_, false))
        return;
    onSlide_(false);
    sheet_.slideOut(slideOutTime, [this] {
        content_.removeChildren();
        sheet_.group.hide();
    });
}

} // namespace tesk
