/*
 * Edits the held-item list in memory; nothing here writes to disk. Obtaining appends even a
 * duplicate, while removing and replacing leave the item's flag as it was.
 */
#include "game/record/record.h"

#include <algorithm>

namespace tesk {

bool Record::holds(Item item) const
{
    return std::ranges::count(items_, item) > 0;
}

void Record::obtain(Item item)
{
    addItem(item);
    if (const auto flag = itemFlag(item))
        set(*flag, 1);
}

void Record::removeItem(Item item)
{
    if (const auto found = std::ranges::find(items_, item); found != items_.end())
        items_.erase(found);
}

void Record::replaceItem(Item item, Item with)
{
    if (const auto found = std::ranges::find(items_, item); found != items_.end())
        *found = with;
}

} // namespace tesk
