/*
 * Checks which record the saver loads, what it writes to its two files and when it alerts the
 * player. Loading happens in the constructor: "data" is preferred, then "reserveData", then a
 * fresh record, and the choice is written to both files. Afterwards save() rewrites "data" alone,
 * while resetProgress() rewrites both. The live record is reached by reference through get(), so
 * edits made there are what the next save stores.
 */
#include "game/record/saver.h"

#include "game/fakes.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

std::string holding(Item item)
{
    Record record;
    record.obtain(item);
    return record.toText();
}

TEST(Saver, LoadsTheBestRecordThereIs)
{
    const std::string good = holding(Item::book), older = holding(Item::coin), fresh = Record().toText();
    // An alert is due when "data" is missing or unreadable although the marker, or the damaged
    // file itself, shows an earlier run. The marker is added in those cases and on a first launch,
    // but not when "data" was good.
    const struct {
        const char* name;
        std::map<std::string, std::string> files;
        std::string live;
        bool alerts, hasMarker;
    } cases[] = {
        {"first launch", {}, fresh, false, true},
        {"good", {{"data", good}, {"reserveData", older}, {"_isFirstAccess", "{}"}}, good, false, true},
        {"good, no marker", {{"data", good}}, good, false, false},
        {"deleted", {{"reserveData", older}, {"_isFirstAccess", "[]"}}, older, true, true},
        {"foreign",
         {{"data", R"({"a":1})"}, {"reserveData", older}, {"_isFirstAccess", "{}"}},
         older,
         true,
         true},
        {"cut short, no marker", {{"data", good.substr(0, 99)}, {"reserveData", older}}, older, true, true},
        {"both lost", {{"data", "{}"}, {"reserveData", ""}, {"_isFirstAccess", "{}"}}, fresh, true, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fake::Files files;
        fake::Phone phone;
        files.texts = each.files;
        const Saver saver(files, phone);
        EXPECT_EQ(saver.get().toText(), each.live);
        EXPECT_EQ(files.read("data"), each.live);
        // Even a good "data" replaces the older backup, so after loading both files agree.
        EXPECT_EQ(files.read("reserveData"), each.live);
        EXPECT_EQ(files.texts.contains("_isFirstAccess"), each.hasMarker);
        EXPECT_EQ(phone.alerts.size(), each.alerts ? 1u : 0u);
    }
}

// A game with progress and changed settings, saved once after a first launch. The saver is
// declared after the fakes it is built on, and the record reference after the saver it points
// into; that order must stay.
class SavedGame : public testing::Test {
protected:
    SavedGame()
    {
        record.obtain(Item::book);
        record.unlockHint("item_key1");
        record.setContinueScene(Scene::ue_a);
        record.setting = reset.setting = {.isSESoundOn = false, .select_language = "th"};
        saver.save();
    }

    fake::Files files;
    fake::Phone phone;
    Saver saver{files, phone};
    // Refers to the saver's own record, so the tests also prove that a reset changes it in place
    // and leaves references valid.
    Record& record = saver.get();
    // What a reset should yield: a fresh record with the same settings.
    Record reset;
};

TEST_F(SavedGame, LeavesTheBackupAsOfTheLastLoad)
{
    EXPECT_EQ(files.read("data"), record.toText());
    // There were no files at loading, so the backup still holds the fresh record written then.
    EXPECT_EQ(files.read("reserveData"), Record().toText());
}

TEST_F(SavedGame, ResetKeepsTheSettingsAndReachesBothFiles)
{
    saver.resetProgress();
    EXPECT_EQ(record.toText(), reset.toText());
    EXPECT_EQ(files.read("data"), reset.toText());
    EXPECT_EQ(files.read("reserveData"), reset.toText());
}

TEST_F(SavedGame, ResetStaysLiveWhenTheDiskIsFull)
{
    files.isFull = true;
    saver.resetProgress();
    EXPECT_EQ(record.toText(), reset.toText());
    // The reset takes effect in memory even when it cannot be written, and the player is not
    // alerted.
    EXPECT_TRUE(phone.alerts.empty());
}

} // namespace
} // namespace tesk
