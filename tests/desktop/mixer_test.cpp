/*
 * Tests the mixer by the samples it produces, with a loopback speaker that the test renders
 * itself. Time passes only when a test moves the scheduler, so volumes, fades and free channels
 * can be checked at exact moments. The fixture writes its own sound file, and `listen` keeps
 * mixer, speaker and clock in step.
 */
#include "desktop/sound/mixer.h"
#include "desktop/sound/sound_file.h"
#include "desktop/sound/speaker.h"
#include "desktop/system/temporary_folder.h"
#include "engine/resources.h"
#include "engine/scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tesk {
namespace {

constexpr int framesIn10Ms = Speaker::loopbackRate / 100;
constexpr double level = 0.5;
constexpr double tolerance = 0.015;

// The test's sound is a constant level, so each sample of the output shows the gain at that moment.
class MixerTest : public testing::Test {
protected:
    MixerTest()
    {
        // A mono file of 60 * 10 ms = 600 ms. It is closed when the constructor ends, so it is
        // complete before a test loads it.
        SF_INFO format{0, Speaker::loopbackRate, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0, 0};
        const Owned<SNDFILE, sf_close> file(
            sf_open((folder.path() + "/600ms.wav").c_str(), SFM_WRITE, &format));
        const std::vector<float> samples(60 * framesIn10Ms, level);
        sf_write_float(file.get(), samples.data(), sf_count_t(samples.size()));
    }

    // Calls the mixer only as often as it asks to be.
    std::vector<float> listen(Ms time)
    {
        std::vector<float> heard;
        for (const Ms end = clock.now() + time; clock.now() < end;) {
            const Ms next = std::min(end, mixer.update().value_or(end));
            // A step of 20 ms renders 2 * `framesIn10Ms` frames. The clock follows only
            // afterwards, so at each update the speaker has played exactly up to the present time.
            speaker->render((next - clock.now()) / 10ms * framesIn10Ms, heard);
            clock.advanceTo(next);
        }
        return heard;
    }

    TemporaryFolder folder;
    Resources resources{folder.path()};
    Scheduler clock;
    std::unique_ptr<Speaker> speaker = Speaker::openLoopback();
    Mixer mixer{resources, clock, speaker.get()};
};

TEST_F(MixerTest, TheOutputFollowsVolumesAndFades)
{
    mixer.setVolume(20, 0.4);
    mixer.play(mixer.loadSound("600ms.wav"), 20, Audio::forever);
    EXPECT_NEAR(listen(1000ms).back(), 0.4 * level, tolerance);

    mixer.fade(20, 1, 1000ms);
    // Halfway from 0.4 to 1 the volume is 0.7, which gives samples of 0.35. The next 600 ms go
    // past the end of the fade.
    EXPECT_NEAR(listen(500ms).back(), 0.7 * level, tolerance);
    EXPECT_NEAR(listen(600ms).back(), level, tolerance);

    mixer.fade(20, 0, 1000ms);
    listen(100ms);
    mixer.setVolume(20, 0.2); // ends the fade
    // Had the fade gone on, there would be silence by now instead of 0.2 * 0.5 = 0.1.
    EXPECT_NEAR(listen(1000ms).back(), 0.2 * level, tolerance);

    mixer.stop(20);
    EXPECT_NEAR(listen(50ms).back(), 0, tolerance);
}

TEST_F(MixerTest, RepeatsHaveNoGapAndEndOnTime)
{
    for (const AudioHandle handle : {mixer.loadSound("600ms.wav"), mixer.loadStream("600ms.wav")}) {
        // Four repeats after the first playing make 5 * 600 = 3000 ms. The channel is still busy
        // at 20 + 2970 = 2990 ms and free at 3020 ms.
        mixer.play(handle, 1, 4);
        listen(20ms);
        // The lowest sample of the whole stretch, so a single silent one between two repeats would
        // show.
        EXPECT_NEAR(std::ranges::min(listen(2970ms)), level, tolerance);
        EXPECT_EQ(mixer.findFreeChannel(), 2);
        EXPECT_NEAR(listen(30ms).back(), 0, tolerance);
        EXPECT_EQ(mixer.findFreeChannel(), 1);
    }
    EXPECT_EQ(mixer.update(), std::nullopt); // nothing left to wake up for
}

TEST_F(MixerTest, AStreamThatWasNotFedInTimePlaysOn)
{
    mixer.play(mixer.loadStream("600ms.wav"), 32, Audio::forever);
    std::vector<float> starved;
    // Renders three seconds without an update of the mixer, so the stream runs dry. The assertion
    // after it makes sure that it did.
    speaker->render(3 * Speaker::loopbackRate, starved);
    ASSERT_NEAR(starved.back(), 0, tolerance);
    listen(20ms);
    EXPECT_NEAR(std::ranges::min(listen(5s)), level, tolerance);
}

TEST_F(MixerTest, WithoutASpeakerChannelsAreBusyJustAsLong)
{
    Mixer silent(resources, clock, nullptr);
    // A missing file must not occupy its channel, as the loop below expects channel 1 to be free.
    silent.play(silent.loadSound("absent.wav"), 1, 0);
    const AudioHandle sound = silent.loadSound("600ms.wav");
    for (int channel = 1; channel <= Audio::channels; ++channel) {
        ASSERT_EQ(silent.findFreeChannel(), channel);
        // Channel 7 plays once, for 600 ms, and the others twice, for 1200 ms, so 7 is the first
        // to come free.
        silent.play(sound, channel, channel == 7 ? 0 : 1);
    }
    clock.advanceTo(599ms);
    silent.play(sound, 7, Audio::forever); // busy, so it plays on as it was
    EXPECT_EQ(silent.findFreeChannel(), std::nullopt);
    // If the second `play` had replaced the sound, channel 7 would never come free.
    clock.advanceTo(600ms);
    EXPECT_EQ(silent.findFreeChannel(), 7);
}

} // namespace
} // namespace tesk
