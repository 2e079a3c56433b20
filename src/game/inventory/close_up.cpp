/*
 * Keeps the item bar, the overlay and the record in step while a held item is shown, used up or
 * exchanged. Everything drawn for an item hangs under one group, which `begin` replaces, and that
 * group also tells delayed steps whether they are out of date.
 */
#include "game/inventory/close_up.h"

#include "game/services/str.h"

namespace tesk {

CloseUp::CloseUp(Scheduler& gameClock, Record& gameRecord, Sound& gameSound, const Str& str,
                 ItemPanel& itemPanel, FocusItem& focusItem)
    : clock(gameClock), record(gameRecord), sound(gameSound), bar(itemPanel), overlay(focusItem), str_(str)
{
}

void CloseUp::begin(Item item)
{
    item_ = item;
    overlay.hideComment();
    group_.remove();
    group_ = overlay.content().addGroup();
    viewName();
}

Action CloseUp::ifStillOpen(Action step) const
{
    // The node is copied now, so the test concerns the close-up that was open when the step was
    // made, even if `group_` has since been replaced.
    return [built = group_, step = std::move(step)] {
        if (built)
            step();
    };
}

void CloseUp::viewName()
{
    overlay.viewName(str_.text(itemNameKey(item_)));
}

void CloseUp::comment(const char* textKey)
{
    overlay.viewComment(str_.text(textKey));
}

void CloseUp::useUp(Item item)
{
    record.removeItem(item);
    bar.load();
}

void CloseUp::changeTo(Item item)
{
    bar.load(item);
    // This calls `build` directly and not `view`, so a pending `hideOnComplete` does not run here.
    // A close-up that shows shared objects must hide them itself before it changes items.
    overlay.build(item);
    overlay.setFocusItemNum(item);
}

void CloseUp::turnInto(Item result)
{
    // The record must change first, because the bar is reloaded from it.
    record.replaceItem(item_, result);
    changeTo(result);
}

Node addItemPicture(Node parent, const std::string& name, Place place)
{
    return parent.addPicture("img/item/item_" + name, place);
}

Node addHotspot(Node parent, const std::string& name, Place place, Action action)
{
    return parent.addTouchArea(place).named(name).onRelease(std::move(action));
}

} // namespace tesk
