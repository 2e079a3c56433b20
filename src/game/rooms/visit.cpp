/*
 * Keeps one visit's pictures and hotspots in step with their conditions, and clears up when it
 * ends. Handlers collect in the visit's lists; refresh runs the bindings, and leave runs the leave
 * actions, returns the loans and ends with forget.
 */
#include "game/rooms/visit.h"

#include "engine/stage.h"
#include "game/hud/on_panel.h"
#include "game/hud/on_scene.h"
#include "game/inventory/item_panel.h"
#include "game/menu/general_menu_panel.h"
#include "game/rooms/look_ahead.h"

#include <algorithm>

namespace tesk {

Visit::Visit(RoomServices& roomServices, Node view)
    : services(roomServices), pictures(view.addGroup()), hotspots(view.addGroup())
{
}

void Visit::refresh()
{
    for (const Action& binding : bindings)
        binding();
    // A visit that has ended must not replace the next scene's list.
    if (!isOver)
        services.stage.upcoming = upcomingPictures(*this);
}

void Visit::stopFading(const Node& node)
{
    for (const Motion& motion : motions)
        if (motion.fades && motion.node == node)
            motion.task.cancel();
}

void Visit::leave()
{
    services.onScene.arrow.hide();
    services.menu.hidePanel();
    services.itemPanel.hide();
    services.onScene.hideComment();
    for (const Action& action : leaveActions)
        action();

    // A scene that moves on by itself may hand its cover and its sliding bars to the next one.
    if (!movedOn)
        services.onPanel.hideCover();
    // A scene that moved on by itself keeps its other motions running, but those on borrowed nodes
    // must stop before the loop below resets the nodes.
    for (const Motion& motion : motions)
        if (!movedOn || std::ranges::count(loans, motion.node, &Loan::node))
            motion.task.cancel();
    for (const Loan& loan : loans)
        loan.node.hide().moveTo(loan.position).setScale(loan.scale);
    forget();
}

void Visit::forget()
{
    isOver = true;
    bindings.clear();
    leaveActions.clear();
    arrows.clear();
}

} // namespace tesk
