/*
 * Sends each item to the code that draws it: three items have objects of their own, which live as
 * long as this one, and the rest share one function.
 */
#include "game/inventory/focus_item_content.h"

#include "game/inventory/simple_close_ups.h"

namespace tesk {

FocusItemContent::FocusItemContent(CloseUp& closeUp, const BookWarps::Surroundings& surroundings)
    : closeUp_(closeUp), shared_(surroundings.shared), remoteControl_(closeUp), tubeBox_(closeUp),
      book_(closeUp, surroundings)
{
    // The overlay keeps `this`, so this object must stay in place while close-ups can be opened.
    closeUp.overlay.build = [this](Item item) { build(item); };
}

void FocusItemContent::build(Item item)
{
    closeUp_.begin(item);
    switch (item) {
    case Item::rimokon: return remoteControl_.build();
    case Item::tubebox: return tubeBox_.build();
    case Item::book: return book_.build();
    default: return buildSimpleCloseUp(closeUp_, shared_, item);
    }
}

} // namespace tesk
