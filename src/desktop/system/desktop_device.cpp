/*
 * Builds the device description once, from the options, and answers from it afterwards. Locale and
 * screen size are brought into the forms the game reads, while network, browser and wake lock are
 * passed on to the functions given at construction.
 */
#include "desktop/system/desktop_device.h"

#include "desktop/system/host.h"
#include "engine/log.h"

#include <algorithm>
#include <sstream>

namespace tesk {
namespace {

// Takes "de", "de_DE.UTF-8@euro" and "zh-Hant-TW" alike.
void describeLocale(DeviceInfo& info, std::string locale)
{
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX")
        locale = "en_US";
    std::ranges::replace(locale, '-', '_');

    constexpr std::size_t scriptCodeLength = 4;
    std::istringstream fields(locale);
    std::string script;
    std::getline(fields, info.language, '_');
    // A field of four letters is the script and any other the country, in whichever order they
    // come.
    for (std::string field; std::getline(fields, field, '_');)
        (field.size() == scriptCodeLength ? script : info.country) = field;
    // Chinese always gets a script: "zh_TW" becomes "zh_Hant_TW" with the interface language
    // "zh-Hant", and plain "zh" becomes "zh_Hans".
    if (info.language == "zh" && script.empty())
        script = info.country == "TW" || info.country == "HK" || info.country == "MO" ? "Hant" : "Hans";

    const auto suffix = [](char mark, const std::string& field) { return field.empty() ? "" : mark + field; };
    info.localeIdentifier = info.language + suffix('_', script) + suffix('_', info.country);
    info.uiLanguage = info.language + suffix('-', script);
}

void describeScreen(DeviceInfo& info, PixelSize size)
{
    const double shorter = std::min(size.width, size.height);
    const double longer = std::max(size.width, size.height);
    // The smaller ratio lets the whole W by H area fit. One side of the content then equals it
    // exactly, and the other is at least as long.
    const double scale = std::min(longer / W, shorter / H);
    info.pixels = {shorter, longer};
    info.actualContent = {longer / scale, shorter / scale};
}

bool isWebAddress(const std::string& url)
{
    // The scheme must be in lower case. Spaces and control characters are refused; as the bytes
    // are unsigned, those above 127 pass.
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

} // namespace

DesktopDevice::DesktopDevice(const Options& options, System system)
    : info_{.platform = options.platform,
            .isSimulator = options.simulator,
            .model = options.model,
            .architecture = host::architecture()},
      offline_(options.offline), system_(std::move(system))
{
    describeLocale(info_, options.locale);
    describeScreen(info_, options.size.value_or(Options::usualSize));
}

bool DesktopDevice::openURL(const std::string& url)
{
    if (isWebAddress(url))
        return system_.browse(url);
    log("Not a web address, so not opened: {}", url);
    return false;
}

} // namespace tesk
