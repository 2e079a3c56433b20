/*
 * Adapts a pair of callbacks to the listener that the scene registry takes, so that a screen can
 * register itself with lambdas, and switches the shared controls of play. Groups and single
 * controls are switched apart, so a way back into play needs both calls.
 */
#include "game/front/front_needs.h"

#include "game/hud/shared_objects.h"
#include "game/hud/sub_button.h"
#include "game/inventory/item_panel.h"
#include "game/menu/general_menu_panel.h"
#include "game/services/scenes.h"

namespace tesk {
namespace {

class FrontScene : public SceneListener {
public:
    FrontScene(std::function<void(Node)> create, Action leave)
        : create_(std::move(create)), leave_(std::move(leave))
    {
    }

    void create(Node view) override { create_(view); }
    void hide(ScenePhase phase) override
    {
        // A scene may be registered without a leave action, so it is tested before the call.
        if (phase == ScenePhase::will && leave_)
            leave_();
    }

private:
    std::function<void(Node)> create_;
    Action leave_;
};

} // namespace

void FrontNeeds::addScene(Scene scene, std::function<void(Node view)> create, Action leave) const
{
    scenes.add(scene, std::make_unique<FrontScene>(std::move(create), std::move(leave)));
}

void FrontNeeds::showHudGroups(bool shown) const
{
    for (const Node& group : {shared.onSceneGrp, shared.itemPanelGrp, shared.onPanelGrp})
        group.show(shown);
}

void FrontNeeds::showHudControls() const
{
    itemPanel.viewItemPanelBtn();
    itemPanel.viewItemPanelCover();
    itemPanel.viewItemPanelContent();
    menu.viewGeneralMenuBtn();
    subButton.view();
}

} // namespace tesk
