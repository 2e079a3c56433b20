/*
 * Checks that a document is never left half written and that preferences recover from a damaged
 * file. The first test swaps the system calls beneath DocumentFolder for ones that fail at a
 * chosen count, and looks at the folder before each call through a second DocumentFolder with the
 * real calls.
 */
#include "desktop/system/files.h"
#include "desktop/system/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tesk {
namespace {

// Real calls that write three bytes at a time, of which the one with the given number fails.
// Before each, `check` sees the folder as a crash at that moment would leave it.
FileCalls failingAt(int failing, int& count, std::string& names, const std::function<void()>& check)
{
    // `failing` and `check` are copied because the calls outlive this function, while `count` and
    // `names` are the caller's own variables. errno is set beforehand, so the call that fails
    // looks like a full disk.
    const auto fails = [&, failing, check](char name) {
        check();
        names += name;
        errno = ENOSPC;
        return ++count == failing;
    };
    // Each call notes its letter. The close is made even when it has to report failure, so no file
    // stays open, and the sync is only noted.
    return {.create = [=](const char* path, mode_t mode) { return fails('o') ? -1 : ::creat(path, mode); },
            .write =
                [=](int file, const void* bytes, size_t size) {
                    // The 8 bytes of "new text" take three writes of 3, 3 and 2 bytes, so the
                    // writer has to carry on after a short one.
                    return fails('w') ? -1 : ::write(file, bytes, std::min<size_t>(size, 3));
                },
            .sync = [=](int) { return fails('s') ? -1 : 0; },
            .close = [=](int file) { return ::close(file) != 0 || fails('c') ? -1 : 0; },
            .rename = [=](const char* from, const char* to) { return fails('r') ? -1 : ::rename(from, to); }};
}

TEST(Documents, AWriteThatFailsOrIsCutShortAnywhereLeavesTheOldTextOrTheNew)
{
    const std::string wholeWrite = "owwwscrsc"; // on the disk before it is renamed; then the folder is synced
    // Calls are counted from 1 but `find` from 0, so the rename is call 6 + 1 = 7.
    const int renaming = int(wholeWrite.find('r')) + 1;

    // The round after the last call, the tenth, has no failure at all.
    for (int failing = 1; failing <= int(wholeWrite.size()) + 1; ++failing) {
        SCOPED_TRACE(failing);
        const TemporaryFolder folder;
        DocumentFolder disk(folder.path());
        ASSERT_TRUE(disk.write("data", "old text"));

        int count = 0;
        std::string names;
        const auto isWhole = [&] {
            EXPECT_TRUE(disk.read("data") == "old text" || disk.read("data") == "new text");
        };
        const bool written = DocumentFolder(folder.path(), failingAt(failing, count, names, isWhole))
                                 .write("data", "new text");

        // A failure in calls 1 to 7 leaves the old text and is reported. In calls 8 and 9 the new
        // text is already in place, so the write counts as done.
        EXPECT_EQ(written, failing > renaming);
        EXPECT_EQ(disk.read("data"), written ? "new text" : "old text");
        // Only the document itself may be left, with no temporary file beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
        EXPECT_TRUE(!written || names == wholeWrite) << names;
    }
}

TEST(Preferences, TellFalseFromAbsentAndOutliveADamagedFile)
{
    const TemporaryFolder folder;
    DocumentFolder disk(folder.path() + "/not/yet/there");
    // Arrays nested 200,000 deep, which could exhaust the stack of a reader that calls itself for
    // each level.
    const std::string bottomless =
        R"({"app": {"a": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}}";
    for (const char* damaged :
         {"", "[1]", R"({"app": 3})", R"({"app": {"consent": "yes"}})", bottomless.c_str()}) {
        ASSERT_TRUE(disk.write("preferences.json", damaged));
        PreferenceFile preferences(disk);
        EXPECT_EQ(preferences.getBool("app", "consent"), std::nullopt);
        preferences.setBool("app", "consent", false);
        preferences.setBool("other", "consent", true);
        // A new PreferenceFile has to read from the disk, so this shows that the damaged file was
        // replaced and that the same key under "other" did not overwrite this one.
        EXPECT_EQ(PreferenceFile(disk).getBool("app", "consent"), false);
    }
}

} // namespace
} // namespace tesk
