/*
 * Runs the two fire sounds on their reserved channels, with volumes that follow the stove door and
 * the effects setting. Every volume but the fades to zero comes from volumeOf, and stop leaves a
 * delayed task that a later start has to cancel.
 */
#include "game/services/fire_loops.h"

#include "game/record/record.h"
#include "game/services/scenes.h"
#include "game/services/sound.h"

namespace tesk {

FireLoops::FireLoops(Audio& audio, Scheduler& clock, const Record& record, Sound& sound, const Scenes& scenes)
    : audio_(audio), clock_(clock),
      record_(record), loops_{
                           {{audio.loadSound("sound/use/fire1.wav"), Sound::excludeSEChannel[0], 0.02, 0.05},
                            {audio.loadSound("sound/use/fire2.wav"), Sound::excludeSEChannel[1], 0.2, 0.4}}}
{
    // Captures this, so the object has to outlive its use by Sound.
    sound.setSEVolumeCallback = [this, &scenes](bool on) {
        if (on && scenes.current() == Scene::main_d_stove)
            followDoor();
    };
}

void FireLoops::followDoor()
{
    if (!record_.setting.isSESoundOn)
        return;
    for (const Loop& loop : loops_)
        audio_.setVolume(loop.channel, volumeOf(loop));
}

void FireLoops::start(std::optional<Ms> fadeIn)
{
    // A player who comes straight back must not lose the fire to the stop of the last visit.
    pendingStop_.cancel();
    for (const Loop& loop : loops_) {
        // A fade-in starts from silence; without one the loop begins at its final volume.
        audio_.setVolume(loop.channel, fadeIn ? 0 : volumeOf(loop));
        audio_.play(loop.sound, loop.channel, Audio::forever);
        if (fadeIn)
            audio_.fade(loop.channel, volumeOf(loop), *fadeIn);
    }
}

void FireLoops::stop(Ms fadeOut)
{
    for (const Loop& loop : loops_)
        audio_.fade(loop.channel, 0, fadeOut);
    // An earlier stop's timer would cut this fade short: after stop(1s), a stop(3s) must not end
    // at the first timer.
    pendingStop_.cancel();
    pendingStop_ = clock_.after(fadeOut, [this] {
        for (const Loop& loop : loops_)
            audio_.stop(loop.channel);
    });
}

// Zero with effects off; otherwise the second loop, for example, gives 0.4 with the door open and
// 0.2 with it shut.
double FireLoops::volumeOf(const Loop& loop) const
{
    if (!record_.setting.isSESoundOn)
        return 0;
    return record_.is(Flag::is_stove_door_open, 1) ? loop.openVolume : loop.shutVolume;
}

} // namespace tesk
