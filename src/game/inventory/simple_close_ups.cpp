/*
 * Gives each item its picture and the taps that go with it. buildSimpleCloseUp() makes a Showing,
 * which adds the picture, and a switch then attaches what the item can do: a remark, a flip
 * between two pictures, an unfolding, joining with the selected item or coming apart. The
 * listeners carry copies of the Showing and read from its picture nodes which side is up. When
 * items join or come apart, the record is changed first, and turnInto() or changeTo() then moves
 * on to the resulting item.
 */
#include "game/inventory/simple_close_ups.h"

#include "game/hud/shared_objects.h"

namespace tesk {
namespace {

// Where the item stands within any of the pictures.
constexpr Rect itemArea{120, 20, 240, 160};
constexpr Ms unfoldTime = 150ms;

constexpr Place at(double y, double width, double height)
{
    return centred({W / 2, y}, width, height);
}

// Looked up with at(), which throws std::out_of_range for an item without an entry. Each item
// passed to buildSimpleCloseUp() therefore needs one, even if the switch there does nothing for
// it.
const std::map<Item, Place> places{
    {Item::key1, at(100, 300, 200)},         {Item::light_totte, at(110, 300, 200)},
    {Item::can, at(105, 330, 220)},          {Item::newspaper, at(110, 200, 200)},
    {Item::match, at(115, 330, 220)},        {Item::key3, at(100, 330, 220)},
    {Item::scope_himo, at(105, 330, 220)},   {Item::driver_saki, at(100, 330, 220)},
    {Item::himo, at(100, 300, 200)},         {Item::scope, at(100, 330, 220)},
    {Item::spanner, at(110, 270, 180)},      {Item::tube1, centred({242, 100}, 300, 200)},
    {Item::tube2, at(100, 300, 200)},        {Item::tube3, at(100, 300, 200)},
    {Item::hari, at(110, 200, 200)},         {Item::handle, at(110, 300, 200)},
    {Item::battery, at(110, 300, 200)},      {Item::himo_hari, at(100, 300, 200)},
    {Item::memo, at(100, 270, 180)},         {Item::three_memo, at(100, 300, 200)},
    {Item::huse1, at(110, 300, 200)},        {Item::huse2, at(110, 300, 200)},
    {Item::huse3, at(110, 300, 200)},        {Item::driver_e, at(100, 300, 200)},
    {Item::driver, at(100, 300, 200)},       {Item::ironbar, at(110, 330, 220)},
    {Item::kusya_memo, at(110, 300, 200)},   {Item::can_snow, at(100, 300, 200)},
    {Item::can_hotwater, at(100, 300, 200)}, {Item::nankinjou, at(110, 330, 220)},
    {Item::brush, at(100, 300, 200)},        {Item::nankin, at(110, 360, 240)},
    {Item::key4, at(95, 360, 240)},          {Item::last_paper, at(95, 300, 200)},
    {Item::crank_handle, at(90, 300, 200)},  {Item::key2, at(100, 300, 200)},
    {Item::iron_plate, at(100, 360, 240)},   {Item::page1, at(100, 300, 200)},
    {Item::jou, at(110, 330, 220)},          {Item::coin, at(110, 180, 180)},
    {Item::page2, at(90, 330, 220)},
};

// Either item may be the one on show, with the other selected.
struct Combination {
    Item one, other, result;
    Se sound;
};

// Both items of a row need a tap that calls combine(), or the pair would join from one side only.
constexpr Combination combinations[] = {
    {Item::driver_saki, Item::driver_e, Item::driver, Se::driver_gattai_sound},
    {Item::himo, Item::hari, Item::himo_hari, Se::himo_hari_sound},
    {Item::nankin, Item::jou, Item::nankinjou, Se::switch1},
};

// One opening of a close-up. Listeners hold copies of it: all its state is in the pictures.
class Showing {
public:
    Showing(CloseUp& shownIn, Item item)
        : closeUp(shownIn), first(shownIn.group().addPicture(itemPicture(item), places.at(item))), item_(item)
    {
    }

    CloseUp& closeUp;
    Node first, second;

    // Has to come before any listener is made: a copy of the Showing taken earlier would keep an
    // empty second node.
    void addSecond(const char* name) { addSecond(name, places.at(item_)); }
    void addSecond(const char* name, Place place)
    {
        second = addItemPicture(closeUp.group(), name, place).hide();
    }

    Node onTap(Action action, Place place = itemArea) const
    {
        return addHotspot(closeUp.group(), "closeUp", place, std::move(action));
    }

    void remark(const char* textKey, Place place = itemArea) const
    {
        onTap([*this, textKey] { closeUp.comment(textKey); }, place);
    }

    // True when the second picture is the one now on show.
    bool flip() const
    {
        // A hidden picture has alpha 0, so the first call after addSecond() brings up the second
        // picture and returns true, and the next call goes back.
        const bool toSecond = second.alpha() == 0;
        first.show(!toSecond);
        second.show(toSecond);
        return toSecond;
    }

    // The first tap fades to the second picture, for good.
    void unfolds(Se sound, Action then) const
    {
        // Made with an empty action at first, because the real listener has to capture this very
        // hotspot in order to remove it.
        const Node fold = onTap({});
        fold.onRelease([*this, fold, sound, then] {
            // With the hotspot gone a second tap cannot restart the fades. then() runs at once,
            // without waiting for them to end.
            fold.remove();
            closeUp.sound.play(sound);
            closeUp.clock.tween(first, {.alpha = 0, .time = unfoldTime});
            closeUp.clock.tween(second, {.alpha = 1, .time = unfoldTime});
            then();
        });
    }

    // False unless the selected item is this one's partner.
    bool combine() const
    {
        // With himo on show and hari selected, hari leaves the record and himo turns into
        // himo_hari; the other way round gives the same result.
        const Item partner = closeUp.selected();
        for (const auto& [one, other, result, sound] : combinations)
            if ((item_ == one && partner == other) || (item_ == other && partner == one)) {
                closeUp.sound.play(sound);
                closeUp.record.removeItem(partner);
                closeUp.turnInto(result);
                return true;
            }
        return false;
    }

    // The pieces go to the end of the bar, and the last of them is shown.
    Node comesApart(Place place, Se sound, std::vector<Item> pieces) const
    {
        // The order of the pieces matters: three_memo and tube2 end with tube2 on show. The list
        // must not be empty, since back() needs an element.
        return addHotspot(closeUp.group(), "take", place, [*this, sound, pieces] {
            closeUp.sound.play(sound);
            closeUp.record.removeItem(item_);
            for (const Item piece : pieces)
                closeUp.record.obtain(piece);
            closeUp.changeTo(pieces.back());
        });
    }

private:
    Item item_;
};

void can(Showing it)
{
    it.addSecond("can1.png", at(107, 330, 220));
    it.onTap([it] {
        if (it.flip())
            it.closeUp.comment("item_text2");
    });
}

void matches(Showing it)
{
    it.addSecond("match1.png");
    constexpr Rect boxAndTray{140, 25, 255, 155};
    it.onTap([it] { it.closeUp.sound.play(it.flip() ? Se::match_open_sound : Se::match_close_sound); },
             boxAndTray);
}

void hexKey(Showing it)
{
    it.addSecond("nankin1.png");
    it.onTap([it] {
        // Joining is tried first, since on success the item has already turned into another and
        // there is nothing left to flip.
        if (!it.combine())
            it.flip();
    });
}

void crumpledPaper(Showing it)
{
    it.addSecond("kusya_memo1.png", at(115, 330, 220));
    it.unfolds(Se::paper_open_sound, [it] {
        it.comesApart(itemArea, Se::item_get_sound, {Item::three_memo, Item::tube2});
    });
}

void foldedPaper(Showing it)
{
    Record& record = it.closeUp.record;
    it.addSecond("last_paper1.png", at(95, 360, 240));
    // After the unfolding no hotspot is left, so the open sheet itself has to stop touches. On
    // later visits the flag makes it show open at once.
    it.second.swallowTouches();
    if (record.is(Flag::item_last_paper_open, 1))
        it.flip();
    else
        it.unfolds(Se::last_paper_sound, [&record] { record.set(Flag::item_last_paper_open, 1); });
}

// The page is stuck to its back.
void ironPlate(Showing it)
{
    it.addSecond("iron_plate2.png");
    // The page's hotspot lies within the plate's and is added later, to be on top. The plate's
    // listener needs that node, so it is attached last. The page takes taps only while the second
    // picture is up; otherwise they go to the plate and turn it.
    const Node plate = it.onTap({}, {140, 10, 200, 190});
    const Node page = it.comesApart({165, 50, 90, 90}, Se::Page07, {Item::page1}).setHitTestable(false);
    plate.onRelease([it, page] {
        it.closeUp.sound.play(Se::itempanel_sound);
        page.setHitTestable(it.flip());
    });
}

void steam(CloseUp& closeUp, Node emitter)
{
    emitter.setY(70).setAlpha(0.8);
    // The emitter is one of the shared objects and not part of this close-up, so it has to be
    // parked and hidden again afterwards.
    closeUp.overlay.hideOnComplete = [emitter] { emitter.setY(SharedObjects::steamParkedY).hide(); };
}

} // namespace

void buildSimpleCloseUp(CloseUp& closeUp, const SharedObjects& shared, Item item)
{
    const Showing it(closeUp, item);
    switch (item) {
    case Item::light_totte: it.remark("item_text1"); break;
    case Item::newspaper: it.remark("item_text3"); break;
    case Item::scope_himo: it.remark("item_text4", centred({330, 125}, 120, 100)); break;

    case Item::driver_saki:
    case Item::driver_e:
    case Item::himo:
    case Item::hari:
    case Item::jou: it.onTap([it] { it.combine(); }); break;

    // A tap on these does nothing, not even close the overlay where they reach beyond its shield.
    case Item::battery:
    case Item::huse1:
    case Item::huse2:
    case Item::huse3:
    case Item::brush: it.onTap([] {}); break;
    case Item::memo:
    case Item::ironbar: it.first.swallowTouches(); break;

    case Item::can: can(it); break;
    case Item::match: matches(it); break;
    case Item::nankin: hexKey(it); break;
    case Item::kusya_memo: crumpledPaper(it); break;
    case Item::last_paper: foldedPaper(it); break;
    case Item::iron_plate: ironPlate(it); break;
    case Item::nankinjou: it.comesApart({260, 40, 110, 140}, Se::switch1, {Item::jou, Item::nankin}); break;
    case Item::can_hotwater: steam(closeUp, shared.steam2); break;
    // The flag is set by showing the driver, not by combine().
    case Item::driver: closeUp.record.set(Flag::item_driver, 1); break;
    default: break;
    }
}

} // namespace tesk
