// The book's close-up: its locked cover, and four spreads with places for the two lost pages and a key.
//
// Targets: "bookLock", "book", "previousPage", "nextPage", "page1Slot", "page2Slot" and "bookKey".
#pragma once

#include "game/inventory/book_lock.h"
#include "game/inventory/book_warps.h"

namespace tesk {

class ItemBook {
public:
    ItemBook(CloseUp& closeUp, const BookWarps::Surroundings& surroundings);
    ItemBook(const ItemBook&) = delete;

    void build();

private:
    void viewCover();
    void tapCover();

    void openAt(int page);
    void addSlots();
    void addPageTurn(const char* name, Rect area, int toPage);
    Node spreadOf(int page) const;
    void hideSpreads() const;

    void takeKey();
    void tapSlot(BookWarps::Slot slot);
    void putPageIn(Node mendedSpread);

    CloseUp& closeUp_;
    Record& record_;
    const SharedObjects& shared_;
    BookLock lock_;
    BookWarps warps_;
    Node view_; // the cover, or the hotspots of the open spread
};

} // namespace tesk
