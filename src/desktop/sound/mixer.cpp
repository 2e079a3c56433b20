/*
 * Keeps track of what each channel plays and how loud it is by the clock alone, so the answers do
 * not depend on there being a speaker. When there is one, it is told of each change, and update()
 * feeds its streams and moves its gains along the fades.
 */
#include "desktop/sound/mixer.h"

#include "desktop/sound/sound_file.h"
#include "desktop/sound/speaker.h"
#include "engine/resources.h"
#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>

namespace tesk {

AudioHandle Mixer::load(const std::string& path, bool streamed)
{
    const auto file = resources_.find(path);
    if (!file)
        return AudioHandle::none;
    if (speaker_ && !streamed)
        speaker_->preload(*file);

    // A stream's reader belongs to the channel that plays it, so streams can share a handle too.
    auto clip =
        std::ranges::find_if(clips_, [&](const Clip& c) { return c.path == path && c.streamed == streamed; });
    if (clip == clips_.end())
        clip = clips_.insert(clip, {path, *file, streamed});
    // A handle is the clip's place plus one. New clips go at the end, so earlier handles stay
    // valid.
    return AudioHandle(clip - clips_.begin() + 1);
}

bool Mixer::isBusy(int channel) const
{
    return clock_.now() < at(channel).busyUntil;
}

std::string Mixer::playing(int channel) const
{
    return isBusy(channel) ? at(channel).path : "";
}

std::optional<int> Mixer::findFreeChannel()
{
    for (int channel = 1; channel <= channels; ++channel)
        if (!isBusy(channel))
            return channel;
    return std::nullopt;
}

void Mixer::play(AudioHandle handle, int channel, int repeats)
{
    // A busy channel is not interrupted; it has to be stopped first.
    if (handle == AudioHandle::none || isBusy(channel))
        return;
    Clip& clip = clips_.at(std::size_t(handle) - 1);
    if (repeats != forever && !clip.length)
        clip.length = SoundFile(clip.file).length();
    at(channel).path = clip.path;
    // Repeats come on top of the first playing: 1500 ms with 2 repeats keeps the channel busy for
    // 4500 ms.
    at(channel).busyUntil = repeats == forever ? Ms::max() : clock_.now() + *clip.length * (repeats + 1);

    if (speaker_ && clip.streamed)
        speaker_->playStream(channel, clip.file, repeats);
    else if (speaker_)
        speaker_->playSound(channel, clip.file, repeats);
}

void Mixer::stop(int channel)
{
    // The fade is left alone, so the volume carries over to the next sound.
    at(channel).busyUntil = 0ms;
    if (speaker_)
        speaker_->stop(channel);
}

void Mixer::fade(int channel, double target, Ms time)
{
    Channel& c = at(channel);
    // Must be read before the other fields change, as volume() uses them. A fade from 1 to 0 over
    // 1000 ms, replaced after 400 ms, goes on from 0.6.
    c.fadeFrom = volume(channel);
    c.fadeTo = std::clamp(target, 0.0, 1.0);
    c.fadeStart = clock_.now();
    c.fadeEnd = clock_.now() + time;
    if (speaker_)
        speaker_->setGain(channel, volume(channel));
}

double Mixer::volume(int channel)
{
    const Channel& c = at(channel);
    // Also catches a fade of no length, which would divide by zero below.
    if (clock_.now() >= c.fadeEnd)
        return c.fadeTo;
    const double progress =
        double((clock_.now() - c.fadeStart).count()) / double((c.fadeEnd - c.fadeStart).count());
    return std::lerp(c.fadeFrom, c.fadeTo, progress);
}

std::optional<Ms> Mixer::update()
{
    if (!speaker_)
        return std::nullopt;
    speaker_->feedStreams();
    for (int channel = 1; channel <= channels; ++channel)
        speaker_->setGain(channel, volume(channel));

    // The gains were set above, so the first call after a fade's end still sets its exact target.
    if (std::ranges::any_of(channels_, [&](const Channel& c) { return clock_.now() < c.fadeEnd; }))
        return clock_.now() + fadeStep;
    if (speaker_->isStreaming())
        return clock_.now() + Speaker::feedPeriod;
    return std::nullopt;
}

} // namespace tesk
