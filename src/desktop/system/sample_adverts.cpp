/*
 * Runs adverts on the engine's clock: loading, showing, playing and closing are delayed calls that
 * report to the listener. init must come first, because it sets that listener. A full-screen
 * advert is used up by being shown and loads again after it is closed, while a banner stays loaded
 * and can be hidden and shown at will. The cards are nodes in the stage's overlay, and emptying
 * their group takes them away.
 */
#include "desktop/system/sample_adverts.h"

#include "engine/widgets.h"

namespace tesk {
namespace {

constexpr Ms loadTime = 1000ms;
constexpr Ms retryTime = 30s;
constexpr Ms presentTime = 100ms;
constexpr Ms videoTime = 5000ms;

// In the lower letterbox bar, beside the item button. It lets touches through.
constexpr Place bannerPlace = centred({288, 299}, 240, 30);
constexpr Rect progressBar{120, 220, 240, 6};

constexpr Color cardFill{0.17, 0.24, 0.25};
constexpr Color controlFill{0.29, 0.40, 0.41};
constexpr Color ivory{0.94, 0.91, 0.84};

} // namespace

SampleAdverts::SampleAdverts(Engine& engine, Device& device, AdvertMode mode)
    : engine_(engine), device_(device), mode_(mode), banner_(engine.stage.overlay().addGroup()),
      card_(engine.stage.overlay().addGroup())
{
}

void SampleAdverts::init(const AdvertSettings& settings, Listener listener)
{
    listener_ = std::move(listener);
    for (const AdvertType type : settings.types) {
        // Even with no delay this goes through the clock, so the listener is not called from
        // within init.
        engine_.clock.after(0ms, [this, type] { listener_({type, AdvertPhase::init}); });
        if (mode_ == AdvertMode::sample)
            engine_.clock.after(loadTime, [this, type] { load(type); });
    }
}

void SampleAdverts::show(AdvertType type, const std::string& placement)
{
    if (type == AdvertType::banner) {
        isBannerWanted_ = true;
        // A banner that has not loaded yet is only remembered as wanted; load draws it when it is
        // ready.
        showBannerIfReady();
        return;
    }
    // The advert is taken at once and not when it appears, so a second show during the delay fails
    // instead of putting up another card.
    const bool wasLoaded = loaded_.erase(type) > 0;
    engine_.clock.after(presentTime, [=, this] {
        if (wasLoaded)
            present(type, placement);
        else
            listener_({type, AdvertPhase::failed, AdvertEvent::failedToPresent});
    });
}

void SampleAdverts::hide(AdvertType type)
{
    if (type != AdvertType::banner)
        return;
    // The banner remains in the loaded set, so the next show draws it straight away.
    isBannerWanted_ = false;
    banner_.removeChildren();
}

void SampleAdverts::load(AdvertType type)
{
    if (!device_.isOnline()) {
        // Each failed attempt books the next one, so an advert type goes on trying every 30
        // seconds until there is a network.
        engine_.clock.after(retryTime, [this, type] { load(type); });
        listener_({type, AdvertPhase::failed, "no connection"});
        return;
    }
    loaded_.insert(type);
    listener_({type, AdvertPhase::loaded});
    showBannerIfReady();
}

void SampleAdverts::showBannerIfReady()
{
    // The last test keeps a banner that is already up from being drawn a second time, as when show
    // is called twice.
    if (!isBannerWanted_ || !isLoaded(AdvertType::banner) || !banner_.children().empty())
        return;
    banner_.addRect(bannerPlace, cardFill, 2);
    banner_.addText("Sample banner", {.size = 12}, bannerPlace.at).setFill(ivory);
}

void SampleAdverts::present(AdvertType type, const std::string& placement)
{
    const bool isVideo = type == AdvertType::rewardedVideo;
    // Covers the game and takes the touches, so nothing beneath the card can be pressed. The close
    // button is added after it.
    card_.addRect(fullScreen, cardFill).swallowTouches();
    card_.addText(isVideo ? "Sample video" : "Sample advert", {.size = 28}, {W / 2, 130}).setFill(ivory);
    card_.addText(isVideo ? "Watch to the end for the reward" : placement, {.size = 13}, {W / 2, 170})
        .setFill(ivory);
    addButton(card_, ShapeButton{.id = "advertClose",
                                 .place = centred({W - 52, 30}, 80, 36),
                                 .cornerRadius = 4,
                                 .fill = controlFill,
                                 .pressedFill = cardFill,
                                 .label = "Close",
                                 .style = {.align = Align::centre},
                                 .labelColor = ivory,
                                 .pressedLabelColor = white,
                                 .listener = released([this, type] { close(type); })});

    // The listener hears that the advert is displayed before playback begins, and the suspend
    // comes after both.
    listener_({type, AdvertPhase::displayed});
    if (isVideo)
        playVideo();
    sendOnAndroid(SystemEventType::suspend);
}

void SampleAdverts::playVideo()
{
    const auto send = [this](AdvertPhase phase) { listener_({AdvertType::rewardedVideo, phase}); };
    card_.addRect(progressBar, controlFill);
    // The bar starts with no width and grows to 240 in 5 seconds, which is 48 units a second.
    const Node played = card_.addRect(progressBar, ivory).setSize({0, progressBar.height});
    // The task is kept so that close can cancel it. A video closed early therefore never reports
    // that playback ended, while one watched through has done so before it is closed.
    playback_ =
        engine_.clock.tween(played, {.width = progressBar.width, .time = videoTime, .onComplete = [send] {
                                         send(AdvertPhase::playbackEnded);
                                     }});
    send(AdvertPhase::playbackBegan);
}

void SampleAdverts::close(AdvertType type)
{
    playback_.cancel();
    card_.removeChildren();
    // The next advert of this type is ready a second after closing at the earliest; until then
    // show reports a failure.
    engine_.clock.after(loadTime, [this, type] { load(type); });
    // The game is resumed before the listener learns of the closing, the reverse of the order in
    // present.
    sendOnAndroid(SystemEventType::resume);
    listener_({type, AdvertPhase::closed});
}

// There a full-screen advert is a screen of its own, which puts the game in the background.
void SampleAdverts::sendOnAndroid(SystemEventType event)
{
    if (device_.info().platform == PlatformName::android)
        engine_.systemEvent(event);
}

} // namespace tesk
