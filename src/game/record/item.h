// The 44 items. A save file holds their numbers, so these never change.
#pragma once

#include "game/record/flag.h"

#include <optional>
#include <string>

namespace tesk {

enum class Item {
    none = 0,          // nothing selected, no close-up open
    key1 = 1,          // key
    light_totte = 2,   // handle of the light box
    can = 3,           // can
    newspaper = 4,     // newspaper
    match = 5,         // matches
    key3 = 6,          // iron key
    scope_himo = 7,    // binoculars on a string
    driver_saki = 8,   // screwdriver tip
    himo = 9,          // string
    scope = 10,        // binoculars
    spanner = 11,      // spanner
    tube1 = 12,        // round tube
    tube2 = 13,        // triangular tube
    tube3 = 14,        // square tube
    hari = 15,         // hook
    handle = 16,       // drawer handle
    battery = 17,      // battery
    himo_hari = 18,    // string with hook
    memo = 19,         // paper
    rimokon = 20,      // remote control
    three_memo = 21,   // tracing paper with the triangle
    huse1 = 22,        // a fuse that no scene gives
    huse2 = 23,        // fuse
    huse3 = 24,        // fuse
    driver_e = 25,     // screwdriver handle
    driver = 26,       // screwdriver
    ironbar = 27,      // iron bar
    tubebox = 28,      // tube box
    kusya_memo = 29,   // crumpled paper
    book = 30,         // book
    can_snow = 31,     // can of snow
    can_hotwater = 32, // can of hot water
    nankinjou = 33,    // padlock
    brush = 34,        // brush
    nankin = 35,       // hex key taken from the padlock
    key4 = 36,         // brass key
    last_paper = 37,   // folded paper
    crank_handle = 38, // crank handle
    key2 = 39,         // small key
    iron_plate = 40,   // iron plate
    page1 = 41,        // book page 1
    jou = 42,          // padlock body
    coin = 43,         // coin
    page2 = 44,        // book page 2
};

inline constexpr int itemCount = 44;

constexpr int itemNumber(Item item)
{
    return static_cast<int>(item);
}

std::optional<Item> itemNumbered(int number);

// None of these takes Item::none.
std::string itemPicture(Item item);
std::string itemIcon(Item item);
// The text key of the item's name. Several items share one.
std::string itemNameKey(Item item);
// The flag that obtaining the item sets; two items have none.
std::optional<Flag> itemFlag(Item item);

} // namespace tesk
