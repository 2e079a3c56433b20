// Every effect and track that the game names is a file in its folder and form, which decodes to the end.
#include "desktop/owned.h"
#include "desktop/system/host.h"
#include "game/services/sound_names.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tesk {
namespace {

constexpr int rate = 44100;
// Container and sample form together; expectPlayable compares both for this value.
constexpr int wave = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// Opens and decodes the whole file as the game's mixer does, and checks its form; `channels` 0 allows any.
void expectPlayable(const std::string& path, int format, int channels)
{
    SCOPED_TRACE(path);
    // libsndfile wants the format to be zero when a file is opened for reading, and fills in the
    // rest itself.
    SF_INFO info{};
    // Closes the file on every way out, including the early return of the assertion below.
    const Owned<SNDFILE, sf_close> sound(
        sf_open((host::resourceFolder() + "/" + path).c_str(), SFM_READ, &info));
    // Leaves only this function, so the caller goes on to the next file and one run reports all
    // that are broken.
    ASSERT_TRUE(sound) << "does not open";
    sf_count_t frames = 0;
    // A frame holds one sample for each channel, so 4096 frames of stereo need 8192 floats.
    std::vector<float> buffer(std::size_t(4096 * info.channels));
    for (sf_count_t got; (got = sf_readf_float(sound.get(), buffer.data(), 4096)) > 0;)
        frames += got;
    EXPECT_GT(frames, 0);
    // The header's count is compared with what was really decoded, which finds a file that was cut
    // short.
    EXPECT_EQ(frames, info.frames) << "does not decode to its end";
    EXPECT_EQ(info.samplerate, rate);
    // For wave the sample form must match as well. For MPEG the mask keeps only the container, so
    // the kind of MPEG audio inside is left open.
    EXPECT_EQ(format == wave ? info.format : info.format & SF_FORMAT_TYPEMASK, format);
    if (channels) {
        EXPECT_EQ(info.channels, channels);
    }
}

std::string folderOf(const std::string& path)
{
    return std::filesystem::path(path).parent_path().string();
}

std::string trackName(Bgm track)
{
    // A track missing from this map makes at() throw, so a new one has to be entered here too. The
    // "track " in front keeps a track apart from an effect of the same name.
    static const std::map<Bgm, std::string> names = {
        {Bgm::true_end, "true_end"}, {Bgm::drone, "drone"}, {Bgm::normalend, "normalend"},
        {Bgm::title, "title"},       {Bgm::noise, "noise"}, {Bgm::wind, "wind"},
        {Bgm::dark, "dark"}};
    return "track " + names.at(track);
}

TEST(SoundFiles, EveryNameHasAFileInItsFolderAndForm)
{
    // Lists the exceptions; an effect not named here is expected in "sound/use".
    const std::map<std::string, std::set<Se>> elsewhere = {
        {"sound/test", {Se::game_start_sound, Se::button_sound, Se::button_sound2}},
        {"sound/bgm", {Se::badend_sound, Se::wind_sound}},
    };
    std::map<std::string, int> count;
    for (const Se effect : allEffects) {
        std::string folder = "sound/use";
        for (const auto& [where, effects] : elsewhere)
            if (effects.contains(effect))
                folder = where;
        const std::string path = effectPath(effect);
        EXPECT_EQ(folderOf(path), folder) << effectName(effect);
        ++count[folder];
        // Effects are mono; "wind_sound" is the stereo track "wind", loaded whole.
        expectPlayable(path, folder == "sound/bgm" ? SF_FORMAT_MPEG : wave, effect == Se::wind_sound ? 0 : 1);
    }
    // Pins the number of effects in each folder, 117 in all, so adding or moving one means
    // changing this line.
    EXPECT_EQ(count, (std::map<std::string, int>{{"sound/bgm", 2}, {"sound/test", 3}, {"sound/use", 112}}));

    for (const Bgm track : allTracks) {
        // The drone has no file, and its empty path would fail to open.
        if (track == Bgm::drone) {
            EXPECT_EQ(trackPath(track), "") << "the drone is silent";
            continue;
        }
        EXPECT_EQ(folderOf(trackPath(track)), "sound/bgm");
        expectPlayable(trackPath(track), SF_FORMAT_MPEG, 0);
    }
    // The stove plays its own two loops.
    expectPlayable("sound/use/fire1.wav", wave, 1);
    expectPlayable("sound/use/fire2.wav", wave, 1);
}

TEST(SoundFiles, OnlyTheNamedPairsShareAFile)
{
    // Collects, for each path, the names of the effects and tracks that lead to it. The drone is
    // left out, since its empty path is no file.
    std::map<std::string, std::set<std::string>> namesOf;
    for (const Se effect : allEffects)
        namesOf[effectPath(effect)].insert(std::string(effectName(effect)));
    for (const Bgm track : allTracks)
        if (track != Bgm::drone)
            namesOf[trackPath(track)].insert(trackName(track));

    // Only the groups of names are kept, without their paths, so renaming a shared file does not
    // matter here.
    std::set<std::set<std::string>> shared;
    for (const auto& [path, names] : namesOf)
        if (names.size() > 1)
            shared.insert(names);
    const std::set<std::set<std::string>> expected = {
        {"button_sound", "game_start_sound"},
        {"padrock2_sound", "switch1"},
        {"wind_sound", "track wind"},
        {"track normalend", "track title"},
    };
    // Works in both directions: two names that newly share a file fail, and so does a listed pair
    // that no longer does.
    EXPECT_EQ(shared, expected);
}

} // namespace
} // namespace tesk
