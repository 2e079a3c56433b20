// Stands in for an advertising service: plain cards above the game, with the events of real adverts.
#pragma once

#include "desktop/options.h"
#include "engine/engine.h"
#include "engine/platform/adverts.h"

#include <set>

namespace tesk {

class SampleAdverts : public Adverts {
public:
    // With AdvertMode::none, nothing is ever loaded.
    SampleAdverts(Engine& engine, Device& device, AdvertMode mode);
    SampleAdverts(const SampleAdverts&) = delete;

    void init(const AdvertSettings& settings, Listener listener) override;
    bool isLoaded(AdvertType type) override { return loaded_.contains(type); }
    void show(AdvertType type, const std::string& placement) override;
    void hide(AdvertType type) override;

private:
    void load(AdvertType type);
    void showBannerIfReady();
    void present(AdvertType type, const std::string& placement);
    void playVideo();
    void close(AdvertType type);
    void sendOnAndroid(SystemEventType event);

    Engine& engine_;
    Device& device_;
    AdvertMode mode_;
    Listener listener_;
    std::set<AdvertType> loaded_;
    bool isBannerWanted_ = false;
    Node banner_, card_;
    Task playback_;
};

} // namespace tesk
