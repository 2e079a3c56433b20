/*
 * Maps each item to its picture, name and flag through one table indexed by item number.
 * itemNumbered turns a raw number into an item and refuses those outside the table; the other
 * functions expect a real item and look up its row.
 */
#include "game/record/item.h"

#include <array>

namespace tesk {
namespace {

// A row too few would still compile and leave the last item with null strings, so the table has to
// grow together with itemCount.
struct Entry {
    // The middle of the file name, which can differ from the enumerator: memo uses "memo1", and
    // the three fuses share "huse".
    const char* picture;
    const char* nameKey;
    // Empty for himo_hari and huse1, although flags with matching names exist.
    std::optional<Flag> flag;
};

// In the order of the item numbers.
constexpr std::array<Entry, itemCount> entries{{
    {"key1", "item4", Flag::item_key1},
    {"light_totte", "item11", Flag::item_light_totte},
    {"can", "item9", Flag::item_can},
    {"newspaper", "item2", Flag::item_newspaper},
    {"match", "item14", Flag::item_match},
    {"key3", "item28", Flag::item_key3},
    {"scope_himo", "item3", Flag::item_scope_himo},
    {"driver_saki", "item10", Flag::item_driver_saki},
    {"himo", "item12", Flag::item_himo},
    {"scope", "item3", Flag::item_scope},
    {"spanner", "item23", Flag::item_spanner},
    {"tube1", "item15", Flag::item_tube1},
    {"tube2", "item16", Flag::item_tube2},
    {"tube3", "item17", Flag::item_tube3},
    {"hari", "item8", Flag::item_hari},
    {"handle", "item13", Flag::item_handle},
    {"battery", "item6", Flag::item_battery},
    {"himo_hari", "item34", std::nullopt},
    {"memo1", "item5", Flag::item_memo},
    {"rimokon", "item7", Flag::item_rimokon},
    {"three_memo", "item29", Flag::item_three_memo},
    {"huse", "item1", std::nullopt},
    {"huse", "item1", Flag::item_huse2},
    {"huse", "item1", Flag::item_huse3},
    {"driver_e", "item20", Flag::item_driver_e},
    {"driver", "item36", Flag::item_driver},
    {"ironbar", "item24", Flag::item_ironbar},
    {"tubebox", "item21", Flag::item_tubebox},
    {"kusya_memo", "item29", Flag::item_kusya_memo},
    {"book", "item26", Flag::item_book},
    {"can_snow", "item18", Flag::item_can_snow},
    {"can_hotwater", "item19", Flag::item_can_hotwater},
    {"nankinjou", "item31", Flag::item_nankinjou},
    {"brush", "item37", Flag::item_brush},
    {"nankin", "item38", Flag::item_nankin},
    {"key4", "item35", Flag::item_key4},
    {"last_paper", "item30", Flag::item_last_paper},
    {"crank_handle", "item25", Flag::item_crank_handle},
    {"key2", "item22", Flag::item_key2},
    {"iron_plate", "item32", Flag::item_iron_plate},
    {"page1", "item33", Flag::item_page1},
    {"jou", "item31", Flag::item_jou},
    {"coin", "item27", Flag::item_coin},
    {"page2", "item33", Flag::item_page2},
}};

// Numbers start at 1 and rows at 0, so page2, number 44, is row 43. For Item::none the index wraps
// round to a huge value and at() throws.
const Entry& entry(Item item)
{
    return entries.at(itemNumber(item) - 1);
}

} // namespace

std::optional<Item> itemNumbered(int number)
{
    // Refusing 0 keeps Item::none out, so a returned item has a row in the table.
    if (number < 1 || number > itemCount)
        return std::nullopt;
    return static_cast<Item>(number);
}

std::string itemPicture(Item item)
{
    // The close-ups of these two are built in layers; the whole thing has a picture of its own.
    const char* variant = item == Item::rimokon ? "0" : item == Item::tubebox ? "6" : "";
    // This gives item_rimokon0.png, item_tubebox6.png and, without a variant, item_can.png.
    return std::string("img/item/item_") + entry(item).picture + variant + ".png";
}

std::string itemIcon(Item item)
{
    // Icons take no variant, so the remote control is plain item_mini_rimokon.png.
    return std::string("img/item/mini/item_mini_") + entry(item).picture + ".png";
}

std::string itemNameKey(Item item)
{
    return entry(item).nameKey;
}

std::optional<Flag> itemFlag(Item item)
{
    return entry(item).flag;
}

} // namespace tesk
