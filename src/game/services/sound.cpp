/*
 * Loads one sound per effect and one stream per track, then plays them on the audio channels. A
 * track has a fixed channel of its own, while an effect takes a free one below the music. Marks
 * are kept even while music is off, so that BGMPlay without a track knows what to start again. A
 * delayed stop waits in the track's state, where the next play or stop of that track can cancel
 * it.
 */
#include "game/services/sound.h"

#include "game/record/record.h"

#include <algorithm>

namespace tesk {
namespace {

// The first track, true_end, has channel 26, so effects are kept below 26 and off the reserved 20
// and 21.
constexpr int firstMusicChannel = channelOf(allTracks[0]);
constexpr double fullVolume = 1;

bool isReserved(int channel)
{
    return std::ranges::count(Sound::excludeSEChannel, channel) > 0;
}

} // namespace

Sound::Sound(Audio& audio, Scheduler& clock, const Settings& setting)
    : audio_(audio), clock_(clock), setting_(setting)
{
    for (const Se effect : allEffects)
        effects_[effect] = audio_.loadSound(effectPath(effect));
    for (const Bgm track : allTracks) {
        const std::string path = trackPath(track);
        tracks_[track].stream = path.empty() ? AudioHandle::none : audio_.loadStream(path);
    }
    setSEVolume(setting_.isSESoundOn);
    setBGMVolume(setting_.isBGMSoundOn);
}

void Sound::play(Se effect, int repeats)
{
    if (!setting_.isSESoundOn)
        return;
    if (onPlay)
        onPlay(effect);
    const auto channel = audio_.findFreeChannel();
    // There is no second search: when the free channel found is 20 or 27, say, the effect is
    // dropped.
    if (channel && *channel < firstMusicChannel && !isReserved(*channel))
        audio_.play(effects_[effect], *channel, repeats);
}

void Sound::BGMPlay(Bgm track, std::optional<Ms> fade, int repeats)
{
    Track& state = tracks_[track];
    // A stop still pending from an earlier fade-out would otherwise cut off the music started
    // here.
    state.pendingStop.cancel();
    state.isMarked = true;
    if (!setting_.isBGMSoundOn)
        return;

    // The volume comes first, so that a fade-in does not open with a moment at full volume.
    const int channel = channelOf(track);
    audio_.setVolume(channel, fade ? 0 : fullVolume);
    audio_.play(state.stream, channel, repeats);
    if (fade)
        audio_.fade(channel, fullVolume, *fade);
}

void Sound::BGMPlay()
{
    if (!setting_.isBGMSoundOn)
        return;
    for (const auto& [track, state] : tracks_)
        if (state.isMarked)
            audio_.play(state.stream, channelOf(track), Audio::forever);
}

void Sound::BGMStop(Bgm track, std::optional<Ms> fade)
{
    Track& state = tracks_[track];
    state.pendingStop.cancel();
    state.isMarked = false;

    const int channel = channelOf(track);
    if (fade) {
        audio_.fade(channel, 0, *fade);
        state.pendingStop = clock_.after(*fade, [this, channel] { audio_.stop(channel); });
    } else {
        audio_.stop(channel);
    }
}

void Sound::BGMStop()
{
    for (const Bgm track : allTracks)
        audio_.stop(channelOf(track));
}

void Sound::setSEVolume(bool on)
{
    const bool isAudible = on && setting_.isSESoundOn;
    for (int channel = 1; channel < firstMusicChannel; ++channel) {
        // Silencing covers the reserved channels 20 and 21 too, but switching on leaves their
        // volume as it is.
        if (!isAudible)
            audio_.setVolume(channel, 0);
        else if (!isReserved(channel))
            audio_.setVolume(channel, fullVolume);
    }
    if (setSEVolumeCallback)
        setSEVolumeCallback(on);
}

void Sound::setBGMVolume(bool on)
{
    const bool isAudible = on && setting_.isBGMSoundOn;
    for (const auto& [track, state] : tracks_) {
        if (!isAudible)
            audio_.setVolume(channelOf(track), 0);
        else if (state.isMarked)
            audio_.setVolume(channelOf(track), fullVolume);
    }
}

} // namespace tesk
