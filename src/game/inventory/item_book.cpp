/*
 * Runs the book from cover to pages. The cover leads to the lock, to the strap or to the first
 * spread, depending on `book_key`. The spreads themselves are shared objects that are only shown
 * and hidden, while `view_` holds the hotspots over them and is rebuilt at each step. Putting a
 * loose page into the first spread starts a warp, which takes the player out of the book.
 */
#include "game/inventory/item_book.h"

#include "game/hud/shared_objects.h"

namespace tesk {
namespace {

// The values of `book_key`.
enum Strap { locked, unlocked, undone };
// Indexed by the value of `book_key`, so the order must match `Strap`.
constexpr const char* strapPictures[] = {"book11.png", "book3.png", "book4.png"};

constexpr int firstPage = 1;
constexpr int lastPage = 4;

} // namespace

ItemBook::ItemBook(CloseUp& closeUp, const BookWarps::Surroundings& surroundings)
    : closeUp_(closeUp), record_(closeUp.record), shared_(surroundings.shared),
      lock_(closeUp, [this] { viewCover(); }), warps_(closeUp, surroundings)
{
}

void ItemBook::build()
{
    // The spreads are shared objects, drawn above the item bar.
    closeUp_.overlay.hideOnComplete = [this] {
        // Removing the close-up's group does not touch the spreads, so they are hidden here, and
        // then any scale or shift left by a warp is undone.
        hideSpreads();
        warps_.restoreSpreads();
    };
    viewCover();
}

void ItemBook::viewCover()
{
    // Read anew at each call, since both the lock and the strap change the flag and then come back
    // here.
    const int strap = record_.get(Flag::book_key);
    view_.remove();
    view_ = closeUp_.group().addGroup();
    addItemPicture(view_, "book10.png", centred({W / 2, 96}, 264, 176));
    addItemPicture(view_, strapPictures[strap], {225, 58, 130, 76});
    if (strap == locked)
        addHotspot(view_, "bookLock", {230, 66, 80, 60}, [this] {
            view_.remove();
            lock_.view();
        });
    else
        addHotspot(view_, "book", {130, 0, 220, 200}, [this] { tapCover(); });
}

void ItemBook::tapCover()
{
    // Opening takes two taps: the first undoes the strap and redraws the cover, the second finds
    // `undone` and opens the first page. A locked book does not get here, as its cover has the
    // lock's hotspot instead.
    if (record_.is(Flag::book_key, unlocked)) {
        closeUp_.sound.play(Se::book_himo_sound);
        record_.set(Flag::book_key, undone);
        viewCover();
    } else {
        closeUp_.sound.play(Se::book_open_sound);
        openAt(firstPage);
    }
}

void ItemBook::openAt(int page)
{
    // Clears the spread of the page before, and the key when the player turns back from the last
    // page.
    hideSpreads();
    spreadOf(page).show();
    view_.remove();
    view_ = closeUp_.group().addGroup();

    if (page == firstPage)
        addSlots();
    else
        addPageTurn("previousPage", {105, 15, 135, 175}, page - 1);

    if (page != lastPage) {
        addPageTurn("nextPage", {240, 15, 135, 175}, page + 1);
    } else if (record_.is(Flag::item_key4, 0)) {
        // The key is a picture of its own over the last spread, shown only while its flag is still
        // 0.
        shared_.book6.show();
        addHotspot(view_, "bookKey", {255, 62, 72, 94}, [this] { takeKey(); });
    }
}

// The second page goes in aslant, and only once the first is in.
void ItemBook::addSlots()
{
    using Slot = BookWarps::Slot;
    addHotspot(view_, "page1Slot", {110, 20, 130, 180}, [this] { tapSlot(Slot::page1); });
    // The second slot is added later so that it lies over the first where the two overlap.
    if (record_.is(Flag::book_page1, 1))
        addHotspot(view_, "page2Slot", {110, 50, 200, 100}, [this] { tapSlot(Slot::page2); }).setRotation(45);
}

void ItemBook::addPageTurn(const char* name, Rect area, int toPage)
{
    addHotspot(view_, name, area, [this, toPage] {
        closeUp_.sound.play(Se::Page07);
        openAt(toPage);
    });
}

Node ItemBook::spreadOf(int page) const
{
    // Once the first page is in, the first spread is book7 for good. The mended book8 is not among
    // the pages; `tapSlot` shows it just before the warp.
    const Node first = record_.is(Flag::book_page1, 1) ? shared_.book7 : shared_.book5;
    const std::array<Node, lastPage> spreads{first, shared_.book9, shared_.book10, shared_.book11};
    return spreads.at(page - firstPage);
}

void ItemBook::hideSpreads() const
{
    for (const Node& picture : {shared_.book5, shared_.book7, shared_.book8, shared_.book9, shared_.book10,
                                shared_.book11, shared_.book6})
        picture.hide();
}

void ItemBook::takeKey()
{
    closeUp_.sound.play(Se::item_get_sound);
    // `changeTo` replaces the close-up without running `hideOnComplete`, so the spread and the key
    // would otherwise stay on screen behind the new item.
    hideSpreads();
    record_.obtain(Item::key4);
    closeUp_.changeTo(Item::key4);
}

void ItemBook::tapSlot(BookWarps::Slot slot)
{
    const bool isFirstSlot = slot == BookWarps::Slot::page1;
    // The last page is accepted in either slot, and the slot only alters the timing of the warp.
    // With neither page selected, the first slot repeats the trip to the interlude if its page is
    // already in; any other tap does nothing.
    if (closeUp_.selected() == Item::page2) {
        // The page stays in the record, so a game that is cut off during the warp can still be finished.
        putPageIn(shared_.book8);
        warps_.toTrueEnd(slot);
    } else if (isFirstSlot && closeUp_.selected() == Item::page1) {
        // The record is changed before `putPageIn` reloads the bar, so the used page is gone from
        // it when the warp begins.
        record_.removeItem(Item::page1);
        record_.set(Flag::book_page1, 1);
        putPageIn(shared_.book7);
        // True makes the warp wait 1500 ms before it zooms, so that the page is seen in its place.
        warps_.toInterlude(true);
    } else if (isFirstSlot && record_.is(Flag::book_page1, 1)) {
        warps_.toInterlude(false);
    }
}

void ItemBook::putPageIn(Node mendedSpread)
{
    closeUp_.sound.play(Se::Page07);
    closeUp_.bar.load();
    hideSpreads();
    // Shown after the others are hidden, because the warp that follows animates this spread and
    // expects it to be in view.
    mendedSpread.show();
}

} // namespace tesk
