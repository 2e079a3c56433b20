// The maker's own adverts as web pages: a banner in the bottom right corner, and a full-screen one.
#pragma once

#include "engine/platform/web.h"

namespace tesk {

class Device;

class BannerAd {
public:
    // Loads the page out of sight. `onLink` hears that the player has followed a link.
    BannerAd(WebViews& webViews, Device& device, Action onLink = {});
    BannerAd(const BannerAd&) = delete;

    void show();
    void hide();

private:
    void load();
    void onRequest(const UrlRequest& request);

    WebViews& webViews_;
    Device& device_;
    Action onLink_;
    std::unique_ptr<WebView> view_;
};

class InterstitialAd {
public:
    // Shows the page until the player closes it or follows a link.
    InterstitialAd(WebViews& webViews, Device& device, Action onClose = {}, Action onLink = {});
    InterstitialAd(const InterstitialAd&) = delete;

private:
    void onRequest(const UrlRequest& request);
    void finish(Action callback);

    Device& device_;
    Action onClose_, onLink_;
    std::unique_ptr<WebView> view_;
};

} // namespace tesk
