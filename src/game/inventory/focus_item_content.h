// Fills the close-up overlay with whichever item it is asked to show.
#pragma once

#include "game/inventory/item_book.h"
#include "game/inventory/remote_control.h"
#include "game/inventory/tube_box.h"

namespace tesk {

class FocusItemContent {
public:
    FocusItemContent(CloseUp& closeUp, const BookWarps::Surroundings& surroundings);
    FocusItemContent(const FocusItemContent&) = delete;

private:
    void build(Item item);

    CloseUp& closeUp_;
    const SharedObjects& shared_;
    RemoteControl remoteControl_;
    TubeBox tubeBox_;
    ItemBook book_;
};

} // namespace tesk
