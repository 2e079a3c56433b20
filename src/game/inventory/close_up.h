// What a close-up is built with: its pictures and hotspots, and the ways in which it changes the held items.
#pragma once

#include "game/inventory/item_panel.h"
#include "game/record/record.h"
#include "game/services/sound.h"

namespace tesk {

class CloseUp {
public:
    CloseUp(Scheduler& gameClock, Record& gameRecord, Sound& gameSound, const Str& str, ItemPanel& itemPanel,
            FocusItem& focusItem);
    CloseUp(const CloseUp&) = delete;

    Scheduler& clock;
    Record& record;
    Sound& sound;
    ItemPanel& bar;
    FocusItem& overlay;

    // Clears away the last close-up and shows this item's name.
    void begin(Item item);
    // Holds all that was built since `begin`, and goes when the close-up does.
    Node group() const { return group_; }
    // A step for later, which is dropped if this close-up has gone by then.
    Action ifStillOpen(Action step) const;

    Item selected() const { return overlay.getSelectItemNum(); }
    void viewName();
    void comment(const char* textKey);

    // Takes the item out of the bar, which clears the selection.
    void useUp(Item item);
    // Selects an item that was just obtained, and changes to its close-up.
    void changeTo(Item item);
    // The result takes the place in the bar of the item on show.
    void turnInto(Item result);

private:
    const Str& str_;
    Item item_ = Item::none;
    Node group_;
};

// `name` is what follows "img/item/item_".
Node addItemPicture(Node parent, const std::string& name, Place place);
// Acts when a touch ends. `setHitTestable` switches it off and on.
Node addHotspot(Node parent, const std::string& name, Place place, Action action);

} // namespace tesk
