/*
 * Shows an advert in two downloads, with the spinner running meanwhile. The start brings in the
 * backdrop and fetches the picture, which is placed hidden; then the text file is fetched, and
 * only a link in it makes the picture and its close button visible. A failed download, a lost
 * connection or an empty link leads to close, which clears the screen and stops the spinner.
 */
#include "game/spare/house_ads.h"

#include "engine/platform/device.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "game/hud/spinner.h"
#include "game/services/build_config.h"
#include "game/services/sound.h"

#include <fmt/core.h>

namespace tesk {
namespace {

// The backdrop swallows touches, so it waits up here, clear of the screen, while there is no
// advert.
constexpr double parkedY = -3 * H;
constexpr double backdropMargin = 96;
constexpr Ms timeout = 5s;

bool isPortrait(const DeviceInfo& device)
{
    return device.actualContent.x < device.actualContent.y;
}

std::string fileStem(const HouseAds::Needs& game, const std::string& type)
{
    const DeviceInfo& device = game.device.info();
    // Type "x" on an iPhone held upright, in a language other than Japanese, gives
    // "devx_ios_p_en". Every platform but iOS counts as android, the desktop too.
    return fmt::format("dev{}_{}_{}_{}", type, device.platform == PlatformName::ios ? "ios" : "android",
                       isPortrait(device) ? "p" : "l",
                       game.scenes.variable("device_language") == "ja" ? "ja" : "en");
}

} // namespace

HouseAds::HouseAds(Node group, const Needs& needs, const std::string& ads_type)
    : game_(needs), fileStem_(fileStem(needs, ads_type)),
      place_(isPortrait(needs.device.info()) ? centred({W / 2, 180}, 256, 418)
                                             : centred(screenCentre, 418, 256)),
      group_(group)
{
    backdrop_ = group.addRect(centred({W / 2, parkedY}, W + 2 * backdropMargin, H + 2 * backdropMargin))
                    .setAlpha(0.9)
                    .swallowTouches();
    // The button is centred on the picture's top right corner: in portrait 128 to the right of the
    // middle and 209 above it.
    const Vec2 corner = place_.at + Vec2{place_.size.x / 2, -place_.size.y / 2};
    closePicture_ =
        group.addPicture("img/UI/btn_peke_1_4646.png", centred(corner, 46, 46)).named("houseAdClose");
    closePicture_.hide().onRelease([this] {
        close();
        game_.sound.play(Se::button_sound);
    });
}

void HouseAds::start()
{
    if (!game_.device.isOnline()) {
        game_.spinner.stop();
        return;
    }
    backdrop_.moveTo(screenCentre);
    fetch(".png", [this](const std::string& path) { placePicture(path); });
}

void HouseAds::fetch(const char* extension, std::function<void(const std::string& path)> onArrival)
{
    const std::string file = fileStem_ + extension;
    const auto listener = [=, this](const DownloadEvent& event) {
        // Failure is tested before the phase, so a download that ended with an error is not taken
        // for an arrival.
        if (event.isError || event.status == DownloadEvent::notFound)
            close();
        else if (event.phase == DownloadEvent::Phase::ended)
            onArrival(event.path);
    };
    game_.downloads.download(fmt::format("https://{}/a/{}", config::makerHost, file), file, timeout,
                             listener);
}

void HouseAds::placePicture(const std::string& path)
{
    picture_ = group_.addPicture(path, place_).named("houseAd").hide();
    // The picture was added after the button and would cover it.
    closePicture_.toFront();
    if (game_.device.isOnline())
        fetch(".txt", [this](const std::string& linkFile) { reveal(linkFile); });
    else
        close();
}

void HouseAds::reveal(const std::string& linkFile)
{
    const std::string text = game_.resources.read(linkFile).value_or("");
    // Takes the first line only. Without a line break the search gives npos, and substr then keeps
    // the whole text.
    const std::string link = text.substr(0, text.find_first_of("\r\n"));
    if (link.empty()) {
        close();
        return;
    }
    // Where it leads is the server's choice, so `openURL` refuses all but http and https.
    picture_.show().onRelease([link, &device = game_.device] {
        if (!device.info().isSimulator)
            device.openURL(link);
    });
    closePicture_.show();
    game_.spinner.stop();
}

void HouseAds::close()
{
    picture_.remove();
    backdrop_.setY(parkedY);
    group_.hide();
    game_.spinner.stop();
}

} // namespace tesk
