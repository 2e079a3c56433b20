/*
 * Hides and restores the buttons and banner around scenes that play without them; the restore acts
 * only while the visit lasts, so a late step cannot bring them back over the next scene.
 */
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
    if (room.isOver())
        return;
    RoomServices& s = room.services();
    room.showButtons(true);
    s.itemPanel.viewItemPanelCover();
    s.itemPanel.viewItemPanelContent();
    s.pubmesh.showBanner();
    room.showArrows();
    s.shared.restBars();
    s.util.disableScreen(false);
}

void leaveForTitle(const Room& room)
{
    room.shared().parkBars();
    room.go(Scene::title);
}

} // namespace tesk
