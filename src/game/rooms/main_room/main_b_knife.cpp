// The knife that pins the pad of tracing paper. It cuts the string off the binoculars.
#include "game/rooms/rooms.h"

namespace tesk::rooms {

namespace {

// Setting the toggle starts three pictures, at 50, 1000 and 1300 ms. The last is fully in at 1400
// ms, so the items change hands at 2200 ms with the cut long complete.
void cutString(const Room& room, Toggle cutting)
{
    room.hideArrows();
    room.closePanels();
    room.hideComment();
    cutting.set();
    room.play(Se::knife_sound3, 150ms);
    room.play(Se::knife_sound2, 300ms);
    room.coverFor(2200ms, [=] {
        cutting.clear();
        room.takeAway(Item::scope_himo);
        room.give(Item::himo);
        // With the drawer open the binoculars have nothing left to show.
        if (!room.is(Flag::main_b_left_key))
            room.obtain(Item::scope);
    });
}

} // namespace

void main_b_knife(const Room& room)
{
    const Condition mended = room.is(Flag::main_d_knife_memo);
    const Toggle firstTurned, secondTurned, mendedNow, pressed, cutting;
    // The sheet goes in under two turned pages, which keep their pictures until the pad is closed.
    const Condition wasMended = mended && !mendedNow;

    room.background("img/scene/main_b_knife.jpg");
    // While the sheet has just been put in, mended and mendedNow are both set, so wasMended is
    // false and this page stays. Closing the pad clears mendedNow, and the mended pictures take
    // over.
    room.overlay("img/scene/main_b_knife2.jpg", {188.5, 98.5, 169.5, 147}, firstTurned && !wasMended);
    room.overlay("img/scene/main_b_knife3.jpg", {183, 95, 172, 166}, secondTurned && !wasMended);
    room.overlay("img/scene/main_b_knife4.jpg", {188.5, 124, 159.5, 114}, wasMended);
    room.overlay("img/scene/main_b_knife5.jpg", {172.5, 98, 175, 143.5}, firstTurned && wasMended);
    // Tests mended and not wasMended, so that the sheet appears at the very tap that puts it in.
    room.overlay("img/scene/main_b_knife6.jpg", {185, 94.5, 166, 148}, secondTurned && mended);
    room.overlay("img/scene/main_b_knife1.jpg", {151, 0, 131.5, 159.5}, pressed);
    room.overlay("img/scene/main_b_knife7.jpg", {61.5, 107.5, 216.5, 212.5}, always,
                 {cutting, {50ms, 150ms}});
    room.overlay("img/scene/main_b_knife9.jpg", {123, 0, 165, 186}, always, {cutting, {1000ms, 100ms}});
    room.overlay("img/scene/main_b_knife10.jpg", {147, 0, 148.5, 194.5}, always, {cutting, {1300ms, 100ms}});

    // mendedNow has to go along with the pages; left set, it would keep wasMended false and the
    // closed pad would look unmended.
    const auto closePad = [=] {
        firstTurned.clear();
        secondTurned.clear();
        mendedNow.clear();
    };
    // The first tap turns one page and the second tap the next. From then on a tap puts in the
    // sheet if it is selected, and otherwise closes the pad.
    room.hotspot("pad", turned({180, 130, 140, 120}, -12)).does([=] {
        room.play(Se::paper_flip_sound);
        room.hideComment();
        if (!secondTurned) {
            (firstTurned ? secondTurned : firstTurned).set();
        } else if (room.selected(Item::three_memo)) {
            room.play(Se::paper_flip_sound);
            room.set(Flag::main_d_knife_memo);
            room.takeAway(Item::three_memo);
            mendedNow.set();
        } else {
            closePad();
        }
    });
    const auto cut = [=] {
        closePad();
        cutString(room, cutting);
    };
    const auto rattle = [=] {
        closePad();
        room.comment("text2");
    };
    // The order matters: with the tied binoculars selected, the first reaction takes the whole
    // touch, so the knife cuts at its end and does not rattle at the press.
    room.hotspot("knife", turned({135, -20, 110, 200}, -12))
        .with(Item::scope_himo, cut)
        .jiggles(pressed, {Se::knife_sound}, rattle);
    // Closes the pad in one tap, whether one page is turned or two.
    room.hotspot("page_back", turned({190, 115, 130, 60}, -7), firstTurned).does([=] {
        room.play(Se::paper_flip_sound);
        closePad();
    });
    // Announced here because cutString() gives both items from a delayed callback.
    room.mayGive(Item::himo);
    room.mayGive(Item::scope);
    room.back(Scene::main_b_left);
}

} // namespace tesk::rooms
