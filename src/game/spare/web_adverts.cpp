#include "game/spare/web_adverts.h"

#include "engine/platform/device.h"
#include "game/services/build_config.h"

#include <fmt/core.h>

namespace tesk {
namespace {

constexpr double bannerShownY = 295;
constexpr double bannerParkedY = -H;

// iOS carries the pages with it; the other platforms fetch theirs.
std::string pageFor(const DeviceInfo& device, const char* local, const char* remote)
{
    if (device.platform == PlatformName::ios)
        return fmt::format("html/{}", local);
    return fmt::format("https://{}/devAd/{}", config::makerHost, remote);
}

bool mentions(const UrlRequest& request, std::string_view text)
{
    return request.url.find(text) != std::string::npos;
}

// Where it leads is the page's choice, so `openURL` refuses all but http and https.
bool isOutwardLink(const UrlRequest& request)
{
    return request.type == UrlRequest::Type::link && !mentions(request, "content://");
}

} // namespace

BannerAd::BannerAd(WebViews& webViews, Device& device, Action onLink)
    : webViews_(webViews), device_(device), onLink_(std::move(onLink))
{
    load();
}

void BannerAd::show()
{
    view_->setY(bannerShownY);
}

void BannerAd::hide()
{
    view_->setY(bannerParkedY);
}

void BannerAd::load()
{
    const DeviceInfo& info = device_.info();
    view_.reset();
    view_ = webViews_.open({.address = pageFor(info, "iOS_32050_ja.html", "20180604_tesk_and_32050_ja.html"),
                            .place = centred({288, bannerParkedY}, 384, 50),
                            .hasBackground = info.isSimulator,
                            .onRequest = [this](const UrlRequest& request) { onRequest(request); }});
}

// The view has begun to follow the link as well, so it is replaced.
void BannerAd::onRequest(const UrlRequest& request)
{
    if (!isOutwardLink(request))
        return;
    device_.openURL(request.url);
    load();
    show();
    if (onLink_)
        onLink_();
}

InterstitialAd::InterstitialAd(WebViews& webViews, Device& device, Action onClose, Action onLink)
    : device_(device), onClose_(std::move(onClose)), onLink_(std::move(onLink))
{
    const DeviceInfo& info = device.info();
    view_ = webViews.open({.address = pageFor(info, "iOS_inter_ja.html", "20180604_tesk_and_300250_ja.html"),
                           .place = fullScreen,
                           .hasBackground = info.isSimulator,
                           .onRequest = [this](const UrlRequest& request) { onRequest(request); }});
}

void InterstitialAd::onRequest(const UrlRequest& request)
{
    // The simulator reports a link within the page's own folder as "other".
    const bool isTap = request.type == UrlRequest::Type::link || device_.info().isSimulator;
    if (isTap && mentions(request, "close_click.html")) {
        finish(onClose_);
    } else if (isOutwardLink(request)) {
        device_.openURL(request.url);
        finish(onLink_);
    }
}

// The callback is a copy, since it may destroy this advert.
void InterstitialAd::finish(Action callback)
{
    view_.reset();
    if (callback)
        callback();
}

} // namespace tesk
