/*
 * Picks the hints that fit the record by walking a constant tree of branches depth first, and
 * returns them in tree order. Small builder functions make the tree, and collect walks it. In a
 * firstOf, a list of until branches gives the first step not yet done, while allOf offers parallel
 * tasks side by side. Branches are copied into the larger ones as the constants are initialised
 * from top to bottom, so each must be defined above its use.
 */
#include "game/hints/hint_settings.h"

#include "game/record/record.h"

#include <algorithm>

namespace tesk::HintSettings {
namespace {

using enum Flag;

struct Test {
    Flag flag;
    int value;
    // False turns the test round: isNot(main_d_stove, 2) holds for every value but 2.
    bool wanted = true;
};
using Tests = std::vector<Test>;

Test isNot(Flag flag, int value)
{
    return {flag, value, false};
}

// A branch applies when all of its tests hold. It then offers its hint, or goes on to its own branches.
struct Branch {
    Tests when{};
    // Left empty in a branch that only groups others; collect then adds nothing for the branch
    // itself.
    std::string hint{};
    std::vector<Branch> branches{};
    bool stopsAtFirst = false;
};
using Branches = std::vector<Branch>;

Branch offer(std::string hint, Tests when = {})
{
    return {.when = std::move(when), .hint = std::move(hint)};
}

// The hint that bears the flag's name, for as long as the flag is 0.
Branch until(Flag flag, Tests when = {})
{
    // Joins the caller's tests, and all must hold: until(main_a_ue_wall, {{main_b_left_key, 0}})
    // offers its hint only while both flags are 0.
    when.push_back({flag, 0});
    return offer(std::string(flagName(flag)), std::move(when));
}

Branch allOf(Branches branches)
{
    return {.branches = std::move(branches)};
}

Branch firstOf(Branches branches)
{
    return {.branches = std::move(branches), .stopsAtFirst = true};
}

Branch when(Tests tests, Branch branch)
{
    // Wraps the branch instead of adding to its tests, so one condition can guard a whole group
    // and the group keeps its own tests.
    return {.when = std::move(tests), .branches = {std::move(branch)}};
}

// clang-format off
const Branch toTheUpperFloor = allOf({
    firstOf({until(item_key1), until(husebox_key), until(item_battery)}),
    firstOf({
        until(item_scope_himo),
        until(main_a_ue_wall, {{main_b_left_key, 0}}),
        until(main_b_left_key),
    }),
    until(rimokon_battery, {{main_b_left_key, 1}}),
    when({{rimokon_battery, 1}}, firstOf({
        until(item_huse3),
        allOf({until(item_huse2), firstOf({until(husebox_on), until(ev_ue)})}),
    })),
});

// The stove's hint is offered by name under its own test, not with until, because it has to last
// until the flag is 2 and not just while it is 0.
const Branch toTheScrewdriver = allOf({
    firstOf({
        until(item_driver_saki),
        when({{door_drop_padlock, 0}}, firstOf({
            until(vise_mawasu),
            until(light_key),
            allOf({until(item_memo), until(door_drop_padlock)}),
        })),
    }),
    when({isNot(door_drop_padlock, 0)}, firstOf({
        until(item_can),
        until(sita_ice, {{main_d_stove, 2}}),
        until(item_driver, {{item_driver_e, 1}}),
    })),
    firstOf({
        until(item_hari),
        until(item_himo),
        until(item_handle),
        until(main_d_desk_totte),
        when({isNot(main_d_stove, 2)}, firstOf({until(item_newspaper), offer("main_d_stove")})),
    }),
});

// The steps stand in the order in which they are offered, so moving one changes which hint comes
// first. The last has no test and is reached when none of the others applies.
const Branch withTheBookOpen = firstOf({
    until(item_key4),
    until(main_a_door_key),
    until(item_nankinjou),
    until(item_nankin),
    until(item_iron_plate),
    until(item_page1),
    until(book_page1),
    until(ue_c_wall_iketa),
    offer("ue_c_wall_chain", {{main_c_ev_wall_sita_chain, 0}}),
    until(nankinjou_tukeru),
    until(wallbox_to_nikai),
    until(item_page2),
    offer("last_box"),
});

// With the plate's flag and item_last_paper at 1, and the dial's flag and book_key at 0, the first
// group gives nothing and item_brush2 is the only hint.
const Branch withTheBrush = allOf({
    firstOf({
        offer("item_brush1", {{main_c_wallbox_plate_dirty, 0}}),
        offer("item_box2", {{item_last_paper, 0}}),
    }),
    offer("item_brush2", {{main_a_woodbox_dial_dirty, 0}, {item_last_paper, 1}}),
    when({{book_key, 0}, {item_last_paper, 1}, {main_a_woodbox_dial_dirty, 1}}, firstOf({
        offer("book_key", {{item_book, 1}}),
        until(item_book),
    })),
    when({isNot(book_key, 0)}, withTheBookOpen),
});

// Once the first three steps are done, up to three tube hints appear together. The box's hint
// waits until all three tubes are at 1.
const Branch withTheCoin = firstOf({
    offer("item_ironbar_sasu", {{ev_naka, 0}}),
    // A key taken in the fall is held, though only the fall's mark says so until the next black-out.
    until(item_key3, {{item_key3_dammy, 0}}),
    until(item_kusya_memo),
    allOf({
        until(item_tube1),
        until(item_tube2),
        until(item_tube3),
        until(box_seikai, {{item_tube1, 1}, {item_tube2, 1}, {item_tube3, 1}}),
        when({{item_brush, 1}}, withTheBrush),
    }),
});

const Branch withTheSpanner = allOf({
    firstOf({until(item_ironbar), when({{item_coin, 1}}, withTheCoin)}),
    firstOf({
        offer("picture_bolt", {{picture_bolt1, 0}, {picture_bolt2, 0}}),
        until(main_c_crank_handle, {{item_crank_handle, 1}}),
        until(item_coin, {{main_c_crank_handle, 2}}),
    }),
});

// The box's hint needs all four screws at 0. As soon as one has changed, item_tubebox takes its
// place if its flag is still 0.
const Branch withTheScrewdriver = allOf({
    firstOf({
        offer("ue_c_box", {{ue_c_screw1, 0}, {ue_c_screw2, 0}, {ue_c_screw3, 0}, {ue_c_screw4, 0}}),
        until(item_tubebox),
    }),
    firstOf({
        until(main_c_ev_wall),
        until(item_key2, {{main_c_ev_hole, 1}}),
        when({{item_key2, 1}}, firstOf({
            until(main_a_woodbox_key_huta),
            until(main_a_woodbox_key),
            when({{item_spanner, 1}}, withTheSpanner),
        })),
    }),
});

// The stages add up rather than replace each other: a step left undone in an earlier one is still
// offered beside the later hints.
const Branch wholeGame = allOf({
    toTheUpperFloor,
    when({{ev_ue, 1}}, toTheScrewdriver),
    when({{item_driver, 1}}, withTheScrewdriver),
});
// clang-format on

// Says whether the branch applied.
bool collect(const Branch& branch, const Record& record, std::vector<std::string>& hints)
{
    const auto holds = [&](const Test& test) { return record.is(test.flag, test.value) == test.wanted; };
    if (!std::ranges::all_of(branch.when, holds))
        return false;
    if (!branch.hint.empty())
        hints.push_back(branch.hint);
    for (const Branch& inner : branch.branches)
        if (collect(inner, record, hints) && branch.stopsAtFirst)
            break;
    // True even when the inner branches offered nothing. A firstOf therefore stops at a when whose
    // tests hold, and whatever follows it is not tried, so put such a branch last unless it is
    // meant to block the rest.
    return true;
}

} // namespace

std::vector<std::string> init(const Record& record)
{
    std::vector<std::string> hints;
    collect(wholeGame, record, hints);
    return hints;
}

} // namespace tesk::HintSettings
