/*
 * Checks the save record through its JSON text. Most tests hand text to Record::parse, work on the
 * result through the typed calls, and compare toJson with a literal, so key names and shapes are
 * pinned as well as behaviour. Two kinds of bad input are kept apart: text that is no record at
 * all is refused whole, while a bad value inside a good record is dropped or replaced by its
 * default. Edits are also written out and parsed again, since a save has to survive both
 * directions.
 */
#include "game/record/record.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tesk {
namespace {

// Puts the content into the smallest text that parse accepts, which needs both sections. value()
// throws when parse refuses, so malformed JSON in a test fails that test instead of passing
// unnoticed.
Record withContent(const std::string& content)
{
    return Record::parse(R"({"setting": {}, "content": )" + content + "}").value();
}

TEST(Record, IsStoredUnderItsPublishedNames)
{
    Record record;
    const Json fresh = record.toJson();
    EXPECT_EQ(fresh["appVersion"], "1.0.0");
    EXPECT_EQ(fresh["setting"], R"({"isSESoundOn": true, "isBGMSoundOn": true})"_json);
    EXPECT_EQ(fresh["content"].at("item"), Json::array());
    EXPECT_EQ(fresh["content"].at("light_switch9"), 0);

    // obtain does two things, both expected below: it adds 44 to the item list and sets item_page2
    // to 1.
    record.obtain(Item::page2);
    record.set(Flag::dial_2, -3);
    record.set(Flag::ev_naka_screw1_dammy, 1);
    record.setContinueScene(Scene::_main);
    record.unlockHint("husebox_on");
    record.setBookDial(4, 26);
    record.setting = {false, true, "zh_Hant", "denied"};

    // Patching the fresh record means that whatever the patch leaves out must be unchanged, so a
    // setter that touched a second key would fail here. A merge patch replaces arrays whole, hence
    // all six dial entries; book dial 4 is the entry at index 3.
    Json expected = fresh;
    expected.merge_patch(R"({
        "content": {"item": [44], "item_page2": 1, "dial_2": -3, "ev_naka_screw1_dammy": 1,
                    "continue_scene": "scene.escape._main", "rewarded_hints": {"husebox_on": 1},
                    "takara_angou_num": [1, 1, 1, 26, 1, 1]},
        "setting": {"isSESoundOn": false, "select_language": "zh_Hant", "att_status": "denied"}})"_json);
    EXPECT_EQ(record.toJson(), expected);

    const Record read = Record::parse(record.toText()).value();
    EXPECT_EQ(read.toJson(), expected);
    EXPECT_TRUE(read.is(Flag::dial_2, -3) && read.isHintUnlocked("husebox_on"));
    EXPECT_EQ(read.continueScene(), Scene::_main);
    EXPECT_EQ(read.setting.select_language, "zh_Hant");
}

TEST(Record, KeepsUnknownKeysAndLeavesAbsentOnesAbsent)
{
    Json stored =
        R"({"later": [1], "content": {"cellar": {"a": 2}, "elevator": 1}, "setting": {"zoom": 2}})"_json;
    const Record record = Record::parse(stored.dump()).value();
    // An absent flag reads as 0 through get, yet is() does not take it for a stored 0. Code that
    // must tell "never set" from "set to 0" depends on this difference.
    EXPECT_FALSE(record.is(Flag::light_key, 0));
    EXPECT_EQ(record.get(Flag::light_key), 0);

    // The hint table is the one key added to this record. The missing item list, dials and flags
    // stay missing, and the unknown keys come back as they were.
    stored["content"]["rewarded_hints"] = Json::object();
    EXPECT_EQ(record.toJson(), stored);
}

TEST(Record, RefusesWhatIsNoRecord)
{
    // Deep nesting is valid JSON under an unknown key, which would otherwise be kept. It has to be
    // refused without recursing 200,000 levels, which could exhaust the stack.
    const std::string nested = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& text : std::vector<std::string>{
             "", "{}", "[]", "7", "null", "\xff", R"({"a": 1})", R"({"content": {}})",
             R"({"content": 1, "setting": {}})", R"({"content": {}, "setting": [1]})",
             R"({"content": {}, "setting": {})", R"({"content": {}, "setting": {}, "x": )" + nested + "}"})
        EXPECT_FALSE(Record::parse(text)) << text.substr(0, 60);
}

TEST(Record, ReadsValuesOfTheWrongTypeAsAbsent)
{
    const Record record = Record::parse(R"({
        "content": {"elevator": "1", "item": {"1": 5}, "takara_angou_num": "abc",
                    "rewarded_hints": [1]},
        "setting": {"isSESoundOn": 1, "select_language": []}})")
                              .value();
    // Flags and settings of the wrong type vanish, but the three containers come back in their
    // default form: an empty list, six ones and an empty object.
    EXPECT_EQ(record.toJson(), R"({"setting": {}, "content":
        {"item": [], "takara_angou_num": [1, 1, 1, 1, 1, 1], "rewarded_hints": {}}})"_json);
}

TEST(Record, LetsNoImpossibleValueIntoPlay)
{
    const Record record = withContent(R"({
        "item": [0, 1, 45, -2, "3", 4.5, 1e300, 44.0], "takara_angou_num": [27, 2, null],
        "dial_1": 4, "box_hole1": -1, "box_hole9": 3, "elevator": 0.5, "light_key": 2.0})");
    // Only whole numbers from 1 to 44 get through: 0, 45 and -2 are out of range, "3" is text, 4.5
    // is a fraction and 1e300 fits no int, while 44.0 counts as 44.
    EXPECT_EQ(record.items(), (std::vector{Item::key1, Item::page2}));
    // A dial runs from 1 to 26, so 27 falls back to 1, as do the null and the fourth entry, which
    // is not there.
    EXPECT_EQ((std::vector{record.bookDial(1), record.bookDial(2), record.bookDial(3), record.bookDial(4)}),
              (std::vector{1, 2, 1, 1}));
    // The permitted range belongs to the flag: dial_1 rejects 4 and box_hole1 rejects -1, though
    // box_hole9 holds 3 and dial_2 held -3 above. A rejected value counts as absent, not as 0.
    for (const Flag flag : {Flag::dial_1, Flag::box_hole1, Flag::elevator})
        EXPECT_TRUE(record.get(flag) == 0 && !record.is(flag, 0)) << flagName(flag);
    EXPECT_TRUE(record.is(Flag::box_hole9, 3) && record.is(Flag::light_key, 2));

    // An unknown scene, one that is no room, an empty name and a number all resume in
    // Scene::_main.
    for (const std::string noRoom : {R"("scene.escape.cellar")", R"("scene.title")", R"("")", "3"})
        EXPECT_EQ(withContent(R"({"continue_scene": )" + noRoom + "}").continueScene(), Scene::_main)
            << noRoom;
}

TEST(Record, TheBookLockWritesOnlyItsFourDials)
{
    Record record = withContent(R"({"takara_angou_num": [3, 4, 5, 6, 0, "x", 9]})");
    EXPECT_EQ(record.bookDial(4), 6);
    record.setBookDial(1, 26);
    // Entries beyond the fourth are carried along untouched, even the 0 and the "x" that could be
    // no dial, and the list keeps its seven entries.
    const Json kept = R"([26, 4, 5, 6, 0, "x", 9])"_json;
    EXPECT_EQ(record.toJson()["content"]["takara_angou_num"], kept);
    EXPECT_EQ(Record::parse(record.toText())->toJson()["content"]["takara_angou_num"], kept);

    // Among the four dials a bad entry is replaced, 27 by 1, and a short list is filled up to six
    // with ones.
    EXPECT_EQ(withContent(R"({"takara_angou_num": [27, 2]})").toJson()["content"]["takara_angou_num"],
              "[1, 2, 1, 1, 1, 1]"_json);
}

TEST(Record, EditsTheFirstOccurrenceOfAnItemInPlace)
{
    Record record = withContent(R"({"item": [8, 9, 8, 9]})");
    // One entry goes, not both of its kind, and the replacement takes the place of the entry it
    // replaces. That leaves 18 in front of one 8 and one 9.
    record.removeItem(Item::driver_saki);
    record.replaceItem(Item::himo, Item::himo_hari);
    // The coin is not held, so neither call changes the list; in particular no book is added.
    record.removeItem(Item::coin);
    record.replaceItem(Item::coin, Item::book);
    record.addItem(Item::ironbar);
    EXPECT_EQ(record.toJson()["content"]["item"], "[18, 8, 9, 27]"_json);
    // Unlike obtain, addItem changes the list alone and leaves the item's flag unset.
    EXPECT_FALSE(record.is(Flag::item_ironbar, 1));
}

TEST(Record, EveryRoomSceneCanBeResumed)
{
    for (const Scene scene : roomScenes) {
        Record record;
        record.setContinueScene(scene);
        // A scene that the reader did not accept would come back as Scene::_main and fail here
        // under its own name.
        EXPECT_EQ(Record::parse(record.toText())->continueScene(), scene) << sceneName(scene);
    }
}

} // namespace
} // namespace tesk
