/*
 * Turns a release on a share button into a post of the game's name and store address. The button's
 * id decides whether the device opens a web address or the system's popup appears. Only the web
 * addresses carry percent-encoded text; the popup gets the name and the address as they are.
 */
#include "game/spare/social.h"

#include "engine/platform/device.h"
#include "engine/platform/sharing.h"

#include <fmt/core.h>

namespace tesk {
namespace {

std::string percentEncoded(const std::string& text)
{
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    // Goes byte by byte, so a space becomes %20 and the two UTF-8 bytes of "é" become %C3%A9. The
    // cast keeps bytes above 7F from turning into negative numbers.
    for (const char c : text)
        if (unreserved.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

} // namespace

Social::Social(Device& device, Sharing& sharing, std::string appName, const config::ByPlatform& url)
    : device_(device), sharing_(sharing), appName_(std::move(appName)),
      url_(device.info().platform == PlatformName::ios ? url.ios : url.android)
{
}

void Social::listenTo(Node button)
{
    // The listener holds `this`, so this object must live as long as the button can be released.
    button.onRelease([this, button] { share(button.id()); });
}

void Social::share(const std::string& id)
{
    const std::string text = percentEncoded(appName_ + " " + url_);
    if (id == "line")
        device_.openURL("https://line.me/R/msg/text/?" + text);
    else if (id == "twitter")
        device_.openURL("https://twitter.com/intent/tweet?text=" + text);
    else
        sharing_.showPopup("facebook", appName_, {url_});
}

} // namespace tesk
