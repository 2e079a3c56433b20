// Pieces of a platform that keep what is done to them, for tests of single modules.
#pragma once

#include "engine/platform/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/storage.h"

#include <array>
#include <map>
#include <set>

namespace tesk::fake {

// Documents held in memory. Setting isFull makes writes fail, and a failed write leaves the
// earlier text as it was.
struct Files : Documents {
    std::optional<std::string> read(const std::string& name) override
    {
        // Looks before reading, because operator[] would add an empty entry for a missing name.
        return texts.contains(name) ? std::optional(texts[name]) : std::nullopt;
    }

    bool write(const std::string& name, const std::string& text) override
    {
        if (!isFull)
            texts[name] = text;
        return !isFull;
    }

    std::map<std::string, std::string> texts;
    bool isFull = false;
};

// A phone that is always online and opens any URL. Alerts are only collected, so a test has to
// answer them itself, and the callback given to requestTracking is never called.
struct Phone : Device, Dialogs {
    const DeviceInfo& info() const override { return facts; }
    bool isOnline() override { return true; }
    void hideSystemBars() override {}
    void keepAwake() override {}
    bool openURL(const std::string&) override { return true; }
    void showAlert(Alert alert) override { alerts.push_back(std::move(alert)); }
    void requestTracking(std::function<void(const std::string&)>) override {}

    DeviceInfo facts{.pixels = {960, 1440}, .actualContent = {W, H}};
    std::vector<Alert> alerts;
};

// Nothing ends by itself here, and a fade stays at its start.
struct Speakers : Audio {
    // An empty `playing` marks a free channel. stop() clears only that, so volume, repeats and
    // fadingTo keep their last values.
    struct Channel {
        std::string playing;
        int repeats = 0;
        double volume = 1;
        std::optional<double> fadingTo;
    };

    AudioHandle loadSound(const std::string& path) override
    {
        loaded.push_back(path);
        // Handles count from 1 in order of loading, and loading a path again gives a new one.
        // play() subtracts 1 to find the path.
        return static_cast<AudioHandle>(loaded.size());
    }
    AudioHandle loadStream(const std::string& path) override { return loadSound(path); }

    std::optional<int> findFreeChannel() override
    {
        // Takes the lowest free number, starting from 1; entry 0 of the array is never handed out.
        for (int channel = 1; channel <= channels; ++channel)
            if (at[channel].playing.empty())
                return channel;
        return std::nullopt;
    }

    void play(AudioHandle handle, int channel, int repeats) override
    {
        // A busy channel keeps what it plays, so a caller must stop it first.
        if (handle == AudioHandle::none || !at.at(channel).playing.empty())
            return;
        at[channel].playing = loaded.at(static_cast<std::size_t>(handle) - 1);
        at[channel].repeats = repeats;
    }
    void stop(int channel) override { at.at(channel).playing.clear(); }

    void setVolume(int channel, double volume) override
    {
        at.at(channel).volume = volume;
        // Setting a volume ends a fade, whereas fade() only notes its target and volume() goes on
        // returning the old value.
        at[channel].fadingTo.reset();
    }
    void fade(int channel, double volume, Ms) override { at.at(channel).fadingTo = volume; }
    double volume(int channel) override { return at.at(channel).volume; }

    // The numbers of the channels in use, in ascending order.
    std::set<int> busy() const
    {
        std::set<int> numbers;
        for (int channel = 1; channel <= channels; ++channel)
            if (!at[channel].playing.empty())
                numbers.insert(channel);
        return numbers;
    }

    std::vector<std::string> loaded;
    std::array<Channel, channels + 1> at; // by channel number
};

} // namespace tesk::fake
