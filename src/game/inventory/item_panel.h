// The item bar at the bottom of the screen: the held items in lines, one of which the player may select.
//
// To tools its button is "showItemBtn", the line switch "switchLineBtn", and an icon "icon" and its number.
#pragma once

#include "game/inventory/focus_item.h"

namespace tesk {

class OnScene;
class Record;
struct ScreenClass;

class ItemPanel {
public:
    // The time that every slide of the bar takes.
    static constexpr Ms moveSpeed = 200ms;
    static constexpr const char* iconPrefix = "icon";

    // `focusItem` is in `group` already, so the bar stays usable above an open close-up.
    ItemPanel(Node group, const ScreenClass& screen, Scheduler& clock, Record& record, Sound& sound,
              OnScene& onScene, FocusItem& focusItem);
    ItemPanel(const ItemPanel&) = delete;

    // Rebuilds the lines from the record, with that item selected or with none. A close-up stays open.
    void load(Item toSelect = Item::none);
    // Closes the close-up, clears the selection and slides the bar shut.
    void hide();
    void show();

    Item getSelectItemNum() const { return focusItem_.getSelectItemNum(); }
    bool find(Item item) const;
    // Takes the item out of the record. The bar shows that at the next `load`.
    void removeData(Item item);

    void hideItemPanelBtn() { button_.hide(); }
    void viewItemPanelBtn() { button_.show(); }
    void hideItemPanelContent() { content_.hide(); }
    void viewItemPanelContent() { content_.show(); }
    void hideItemPanelCover() { cover_.hide(); }
    void viewItemPanelCover() { cover_.show(); }
    // After a change of language.
    void setText() { focusItem_.setText(); }

private:
    Node addLine(bool withSwitch);
    Node addIcon(Item item, int line, int slot);
    void tapIcon(Node icon, Item item);
    void select(Node icon, Item item);
    void switchLine();
    void toggle();
    void putAway();
    Task slide(Node node, double y, Action onComplete = {});

    Scheduler& clock_;
    Record& record_;
    Sound& sound_;
    OnScene& onScene_;
    FocusItem& focusItem_;

    Node content_, stack_, frame_, cover_, button_;
    std::vector<Node> lines_;
    std::size_t currentLine_ = 0;
    Node selectedIcon_;

    bool isOpen_ = false;
    bool isSliding_ = false;
    Task slide_, lineSwitch_, frameRise_;
};

} // namespace tesk
