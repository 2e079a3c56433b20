/*
 * Checks a record's content by adding up, for each item it follows, the places where it can be: on
 * the bar, inside a combined item, or spent, as a flag tells. That sum must equal the flag that
 * says the item was found. A `Ledger` answers the questions about one content, and the check
 * functions state the rules; the first rule that fails throws, so their order decides which
 * message is seen.
 */
#include "ledger.h"

#include "game/record/item.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace tesk::monkey {
namespace {

class Ledger {
public:
    // The content is kept by reference and must outlive the ledger, while the item list is copied.
    // A content without a list counts as an empty bar.
    explicit Ledger(const Json& content) : content_(content), held_(content.value("item", std::vector<int>()))
    {
    }

    int get(Flag flag) const { return content_.value(flagName(flag), 0); }
    bool isSet(Flag flag) const { return get(flag) != 0; }
    int held(Item item) const { return int(std::ranges::count(held_, itemNumber(item))); }
    int found(Item item) const { return get(itemFlag(item).value()); }

    // How many of `count` numbered flags have that value.
    int count(Flag first, int count, int value = 1) const
    {
        int matches = 0;
        for (int number = 1; number <= count; ++number)
            matches += get(nthFlag(first, number)) == value;
        return matches;
    }

    // `elsewhere` counts the places other than the bar in which the item is, or has been spent.
    void balance(Item item, int elsewhere) const { compare(item, held(item) + elsewhere, found(item)); }

    // A tool or a clue stays until its work is done. Whether it goes then depends on the order of play.
    void keptUntil(Item item, bool isDone) const { balance(item, isDone && found(item) && !held(item)); }

    // Too few means lost and too many means doubled: an item held once and also spent gives 2
    // against 1 found.
    void compare(Item item, int there, int expected) const
    {
        if (there != expected)
            throw std::runtime_error(
                fmt::format("item {} is {}", itemNumber(item), there < expected ? "lost" : "doubled"));
    }

private:
    const Json& content_;
    std::vector<int> held_;
};

void checkSpent(const Ledger& it)
{
    // Each item goes when its flag is set. With key1 found, either it is held and husebox_key is
    // 0, or it is gone and the flag is set; both add up to 1. Any value but 0 counts once, so
    // main_d_stove may go on to 2.
    const std::pair<Item, Flag> spentWhenSet[] = {
        {Item::key1, Flag::husebox_key},        {Item::key2, Flag::main_a_woodbox_key_huta},
        {Item::key4, Flag::main_a_door_key},    {Item::light_totte, Flag::light_key},
        {Item::newspaper, Flag::main_d_stove},  {Item::handle, Flag::main_d_desk_totte},
        {Item::battery, Flag::rimokon_battery}, {Item::three_memo, Flag::main_d_knife_memo},
        {Item::ironbar, Flag::ue_c_hole},       {Item::crank_handle, Flag::main_c_crank_handle},
        {Item::page1, Flag::book_page1},        {Item::scope_himo, Flag::item_himo},
        {Item::tubebox, Flag::item_brush},      {Item::kusya_memo, Flag::item_three_memo},
        {Item::iron_plate, Flag::item_page1},
    };
    for (const auto& [item, flag] : spentWhenSet)
        it.balance(item, it.isSet(flag));
    // Nothing uses these up, so once found they must stay on the bar.
    for (const Item item : {Item::rimokon, Item::book, Item::page2})
        it.balance(item, 0);
    // A hole's flag holds the number of the tube in it, from 1 to 3. Tube 2 in two of the nine
    // holes counts twice and is reported as doubled.
    for (int tube = 1; const Item item : {Item::tube1, Item::tube2, Item::tube3})
        it.balance(item, it.count(Flag::box_hole1, 9, tube++));
    // The flag counts fuses without telling which, so the two are only checked as a sum: both
    // found, one held and huse_num at 1 gives 2 on each side.
    it.compare(Item::huse2, it.held(Item::huse2) + it.held(Item::huse3) + it.get(Flag::huse_num),
               it.found(Item::huse2) + it.found(Item::huse3));
}

void checkTools(const Ledger& it)
{
    // Until key2 is found and the stove stands at 2, a found match must be held. After that, held
    // or gone are both right.
    it.keptUntil(Item::match, it.found(Item::key2) && it.get(Flag::main_d_stove) == 2);
    it.keptUntil(Item::spanner, it.isSet(Flag::ironbar_bolt) && it.count(Flag::picture_bolt1, 2) == 2);
    it.keptUntil(Item::brush,
                 it.isSet(Flag::main_a_woodbox_dial_dirty) && it.isSet(Flag::main_c_wallbox_plate_dirty));
    it.keptUntil(Item::scope, it.isSet(Flag::main_b_left_key));
    it.keptUntil(Item::memo, it.isSet(Flag::door_drop_padlock));
    it.keptUntil(Item::last_paper, it.isSet(Flag::book_key));
}

void checkCombined(const Ledger& it)
{
    // The can is in one state at a time, so a second one being true at once shows up as doubled.
    it.balance(Item::can, it.held(Item::can_snow) + it.held(Item::can_hotwater) +
                              it.isSet(Flag::main_d_stove_can) + it.isSet(Flag::sita_ice));

    // Both parts live on in himo_hari, and once that is used up the found handle stands for them.
    for (const Item item : {Item::himo, Item::hari})
        it.balance(item, it.held(Item::himo_hari) + it.found(Item::handle));

    const bool isDone = it.isSet(Flag::stairs_screw) && it.count(Flag::ue_c_screw1, 4) == 4;
    // A held driver accounts for both of its parts. When all five screws are done it may have left
    // the bar, and still counts as 1 unless driver_e is held by itself. The maximum keeps a driver
    // that is both held and done from counting twice.
    const int screwdriver = std::max<int>(it.held(Item::driver), isDone && !it.held(Item::driver_e));
    it.balance(Item::driver_saki, screwdriver + it.get(Flag::vise_driver_saki));
    it.balance(Item::driver_e, screwdriver);

    // The lock comes apart into two pieces, and each must account for the whole lock, so one piece
    // without the other fails.
    for (const Item piece : {Item::nankin, Item::jou})
        it.balance(Item::nankinjou, it.held(piece) + it.get(Flag::nankinjou_tukeru));
}

void checkNoneTwice(const Ledger& it)
{
    // Some items, such as huse1, enter no other balance, so this is the only check on them.
    for (int number = 1; number <= itemCount; ++number)
        if (it.held(itemNumbered(number).value()) > 1)
            throw std::runtime_error(fmt::format("item {} is held twice", number));
}

// What is done at the shaft's panel after the fall is marked, for the bad ending to undo. However the fall
// was left and taken up again, the key is had once at most, and until then the panel can still be opened.
void checkShaftPanel(const Ledger& it)
{
    const bool unscrewed = it.count(Flag::ev_naka_screw1, 2) == 2;
    const int key = it.held(Item::key3) + it.get(Flag::ue_b_box_key);
    // Tested ahead of the coin's balance, which would call the same state a lost coin and hide
    // that the key can no longer be reached.
    if (!key && !unscrewed && !it.held(Item::coin) && it.found(Item::coin))
        throw std::runtime_error("item 6 is out of reach behind the panel");
    it.balance(Item::coin, unscrewed);
    it.compare(Item::key3, key, it.found(Item::key3) + it.get(Flag::item_key3_dammy));
    // The balance above also holds when both sides are 2, so this one caps the key at one.
    it.compare(Item::key3, key, std::min(key, 1));
}

} // namespace

void checkItems(const Json& content)
{
    const Ledger ledger(content);
    checkNoneTwice(ledger);
    checkSpent(ledger);
    checkTools(ledger);
    checkCombined(ledger);
    checkShaftPanel(ledger);
}

} // namespace tesk::monkey
