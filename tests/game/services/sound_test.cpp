/*
 * Plays music, effects and the fire loops into fake speakers whose channels can be read back. The
 * tests ask for tracks or flip a setting, advance the clock where a fade has to run out, then
 * compare busy channels, volumes and fades. Sound keeps the tracks that the game wants apart from
 * those that are playing, and the music tests turn on that difference. The fire loops use channels
 * 20 and 21, which lie inside the range 1 to 25 that the effects switch mutes.
 */
#include "game/services/sound.h"

#include "engine/engine_fixture.h"
#include "game/fakes.h"
#include "game/record/record.h"
#include "game/services/fire_loops.h"
#include "game/services/scenes.h"

namespace tesk {
namespace {

using Channels = std::set<int>;

struct EmptyScene : SceneListener {
    void create(Node) override {}
};

class SoundFacade : public EngineTest {
protected:
    // Without a track, BGMPlay starts whatever is still wanted, and BGMStop silences everything
    // but leaves the wants as they were.
    void switchMusic(bool on)
    {
        record.setting.isBGMSoundOn = on;
        sound.setBGMVolume(on);
        on ? sound.BGMPlay() : sound.BGMStop();
    }

    // The assignment is evaluated before the call, so the setting already has its new value while
    // setSEVolume runs.
    void switchEffects(bool on) { sound.setSEVolume(record.setting.isSESoundOn = on); }

    void enter(Scene scene)
    {
        scenes.add(scene, std::make_unique<EmptyScene>());
        clock.deliver([&] { scenes.go(scene); });
    }

    std::pair<double, double> fireVolumes() { return {audio.volume(20), audio.volume(21)}; }

    // Order matters: sound and fire are handed the members above them, and dark refers to a
    // channel inside audio.
    fake::Speakers audio;
    Record record;
    Scenes scenes{engine.scenes};
    Sound sound{audio, clock, record.setting};
    FireLoops fire{audio, clock, record, sound, scenes};
    fake::Speakers::Channel& dark = audio.at[channelOf(Bgm::dark)];
};

TEST_F(SoundFacade, EffectsKeepOffTheChannelsOfTheFireAndTheMusic)
{
    const auto flood = [&] {
        for (int i = 0; i < 40; ++i)
            sound.play(Se::switch_, 3);
    };
    flood();
    EXPECT_EQ(*audio.busy().rbegin(), 19);
    EXPECT_EQ(audio.at[1].playing, "sound/use/switch.wav");
    EXPECT_EQ(audio.at[1].repeats, 3);

    // Once the fire holds 20 and 21, the second flood gets past them up to 25, still below the
    // music, whose title track is on 29.
    fire.start();
    flood();
    EXPECT_EQ(*audio.busy().rbegin(), 25);
}

TEST_F(SoundFacade, SwitchingEffectsOffSilencesThemButNotTheMusic)
{
    sound.BGMPlay(Bgm::dark);
    switchEffects(false);
    // An effect asked for while effects are off takes no channel at all, rather than playing at
    // volume 0.
    sound.play(Se::warp);
    EXPECT_EQ(audio.busy(), Channels{32});
    for (int channel = 1; channel <= 25; ++channel)
        EXPECT_EQ(audio.volume(channel), 0) << channel;
    EXPECT_EQ(dark.volume, 1);

    switchEffects(true);
    EXPECT_EQ(audio.volume(1) + audio.volume(25), 2);
}

TEST_F(SoundFacade, AFadeOutEndsInAStopUnlessTheTrackIsWantedAgain)
{
    sound.BGMPlay(Bgm::dark, 500ms);
    EXPECT_EQ(dark.volume, 0);
    EXPECT_EQ(dark.fadingTo, 1);
    EXPECT_EQ(dark.repeats, Audio::forever);

    sound.BGMPlay(Bgm::title);
    sound.BGMStop(Bgm::title, 500ms);
    sound.BGMStop(Bgm::dark, 500ms);
    EXPECT_EQ(dark.fadingTo, 0);
    wait(499ms);
    EXPECT_EQ(audio.busy(), (Channels{29, 32}));
    // Both fades end at 500 ms. Asking for dark again at 499 ms has to cancel its pending stop,
    // while title still stops on time.
    sound.BGMPlay(Bgm::dark);
    wait(1ms);
    EXPECT_EQ(audio.busy(), Channels{32});
    EXPECT_TRUE(dark.volume == 1 && !dark.fadingTo);
}

TEST_F(SoundFacade, MusicComesBackAsTheGameLastAskedForIt)
{
    sound.BGMPlay(Bgm::title);
    sound.BGMPlay(Bgm::wind);
    switchMusic(false);
    // Requests made while music is off only change what is wanted: title (29) drops out, and dark
    // later starts at full volume without its fade.
    sound.BGMStop(Bgm::title, 500ms);
    sound.BGMPlay(Bgm::dark, 500ms);
    sound.BGMPlay(Bgm::drone);
    sound.BGMPlay(); // as at the end of a video
    EXPECT_EQ(audio.busy(), Channels{});

    switchMusic(true);
    EXPECT_EQ(audio.busy(), (Channels{31, 32}));
    EXPECT_TRUE(dark.volume == 1 && !dark.fadingTo);
}

TEST_F(SoundFacade, AVideoStopsTheMusicAndStartsWhatIsStillWanted)
{
    sound.BGMPlay(Bgm::dark);
    sound.BGMPlay(Bgm::title);
    sound.BGMStop(); // as a video begins
    EXPECT_EQ(audio.busy(), Channels{});
    sound.BGMStop(Bgm::title);
    sound.BGMPlay(); // as it closes
    EXPECT_EQ(audio.busy(), Channels{32});
}

TEST_F(SoundFacade, MusicSwitchedOnDoesNotCatchATrackThatIsFadingOut)
{
    sound.BGMPlay(Bgm::title);
    sound.BGMStop(Bgm::title, 500ms);
    wait(200ms);
    switchMusic(true);
    // The track is no longer wanted, so its fade goes on and ends at 200 + 300 = 500 ms.
    EXPECT_EQ(audio.at[29].fadingTo, 0);
    wait(300ms);
    EXPECT_EQ(audio.busy(), Channels{});
}

TEST_F(SoundFacade, TheFireComesBackWithTheEffectsOnlyAtTheStove)
{
    switchEffects(false);
    enter(Scene::main_d);
    switchEffects(true);
    EXPECT_EQ(fireVolumes(), std::pair(0.0, 0.0));

    switchEffects(false);
    enter(Scene::main_d_stove);
    fire.followDoor();
    fire.start(500ms);
    // At the stove the loops run even with effects off, but silently, so switching effects on only
    // has to raise their volumes.
    EXPECT_EQ(audio.busy(), (Channels{20, 21}));
    EXPECT_EQ(audio.at[21].fadingTo, 0);
    switchEffects(true);
    EXPECT_EQ(fireVolumes(), std::pair(0.02, 0.2));

    record.set(Flag::is_stove_door_open, 1);
    fire.followDoor();
    EXPECT_EQ(fireVolumes(), std::pair(0.05, 0.4));
    switchEffects(false);
    EXPECT_EQ(fireVolumes(), std::pair(0.0, 0.0));
    switchEffects(true);
    EXPECT_EQ(fireVolumes(), std::pair(0.05, 0.4));
}

TEST_F(SoundFacade, TheFireSurvivesAQuickReturn)
{
    fire.start();
    fire.stop(500ms);
    wait(300ms);
    // The first stop would fall due at 500 ms, and this start at 300 ms must outlive it.
    fire.start();
    wait(1s);
    EXPECT_EQ(audio.busy(), (Channels{20, 21}));
    fire.stop(500ms);
    wait(500ms);
    EXPECT_EQ(audio.busy(), Channels{});
}

} // namespace
} // namespace tesk
