#include "game/rooms/room_hud.h"

#include "game/hud/util.h"
#include "game/inventory/item_panel.h"
#include "game/services/pubmesh.h"

namespace tesk {

void hideHud(const Room& room)
{
    room.showButtons(false);
    room.services().pubmesh.hideBanner();
}

void restoreHud(const Room& room)
{
    RoomServices& s = room.services();
    room.showButtons(true);
    s.itemPanel.viewItemPanelCover();
    s.itemPanel.viewItemPanelContent();
    s.pubmesh.showBanner();
    room.showArrows();
    s.shared.black_ue.setY(ScreenClass::black_ue_y_default);
    s.shared.black_sita.setY(s.shared.screen.black_sita_y_default);
    s.util.disableScreen(false);
}

void leaveForTitle(const Room& room)
{
    room.shared().black_ue.setY(ScreenClass::black_ue_y_default);
    room.shared().black_sita.setY(ScreenClass::black_sita_y_off);
    room.go(Scene::title);
}

} // namespace tesk
