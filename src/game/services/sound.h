// Plays the effects and the music as the two sound switches allow. It marks the tracks that the game wants
// to hear, so that music that was switched off or paused for a video comes back as it should be.
#pragma once

#include "engine/platform/audio.h"
#include "engine/scheduler.h"
#include "game/services/sound_names.h"

namespace tesk {

struct Settings;

class Sound {
public:
    // No effect plays on these: they belong to the stove's fire.
    static constexpr int excludeSEChannel[] = {20, 21};

    // Loads every effect, opens every track and sets the volumes by the switches.
    Sound(Audio& audio, Scheduler& clock, const Settings& setting);
    Sound(const Sound&) = delete;

    // Plays once and then `repeats` more times. The effect is dropped when the effect channels are busy.
    void play(Se effect, int repeats = 0);

    // Marks the track and plays it, fading in when a time is given.
    void BGMPlay(Bgm track, std::optional<Ms> fade = {}, int repeats = Audio::forever);
    // Plays every marked track from its beginning, at the volume that it had.
    void BGMPlay();
    // Unmarks the track and stops it, after fading out when a time is given.
    void BGMStop(Bgm track, std::optional<Ms> fade = {});
    // Stops every track and keeps the marks.
    void BGMStop();

    // To be called with the new value once a switch of the settings has changed.
    void setSEVolume(bool on);
    void setBGMVolume(bool on);

    // Hears every `setSEVolume`, after the volumes are set.
    std::function<void(bool on)> setSEVolumeCallback;
    // For tools: hears every effect that is asked for while effects are on.
    std::function<void(Se)> onPlay;

private:
    struct Track {
        AudioHandle stream = AudioHandle::none;
        bool isMarked = false;
        Task pendingStop;
    };

    Audio& audio_;
    Scheduler& clock_;
    const Settings& setting_;
    std::map<Se, AudioHandle> effects_;
    std::map<Bgm, Track> tracks_;
};

} // namespace tesk
