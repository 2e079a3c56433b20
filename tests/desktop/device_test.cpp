/*
 * Checks what the desktop device tells the game about locale and screen, and which addresses it
 * agrees to open. `infoFor` goes through the real option parser, so a bad argument can be refused
 * by either of the two.
 */
#include "desktop/system/desktop_device.h"

#include <gtest/gtest.h>

namespace tesk {
namespace {

DeviceInfo infoFor(const std::vector<std::string>& arguments)
{
    // The device is a temporary, so its info is returned by value.
    return DesktopDevice(parseOptions(Program::game, arguments).value(), {}).info();
}

TEST(DesktopDevice, ReadsLocalesInEverySpelling)
{
    // Each expected text is identifier, language, country and interface language, joined by single
    // spaces. "ja" has no country, hence its two spaces in a row. Chinese gains a script from its
    // country unless it names one, as zh-Hans-HK does.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8@euro", "de_AT de AT de"},     {"C.UTF-8", "en_US en US en"},
        {"zh_TW", "zh_Hant_TW zh TW zh-Hant"},      {"zh_CN", "zh_Hans_CN zh CN zh-Hans"},
        {"zh-Hans-HK", "zh_Hans_HK zh HK zh-Hans"}, {"ja", "ja ja  ja"},
    };
    for (const auto& [locale, expected] : cases) {
        const DeviceInfo info = infoFor({"--locale", locale});
        EXPECT_EQ(info.localeIdentifier + " " + info.language + " " + info.country + " " + info.uiLanguage,
                  expected);
    }
}

TEST(DesktopDevice, ReportsTheScreenUprightAndTheContentGrownToIt)
{
    // The pixels are turned upright, but the content stays wide: 320 units high and 1136 / 640 *
    // 320 = 568 across.
    const DeviceInfo wide = infoFor({"--size", "1136x640"});
    EXPECT_EQ(wide.pixels, (Vec2{640, 1136}));
    EXPECT_EQ(wide.actualContent, (Vec2{568, 320}));
    EXPECT_EQ(infoFor({}).pixels, (Vec2{960, 1440}));

    for (const char* size : {"640", "0x0", "640x480x2", "640,480"})
        EXPECT_THROW(infoFor({"--size", size}), std::runtime_error) << size;
    EXPECT_THROW(infoFor({"--platform", "toaster"}), std::runtime_error);
}

TEST(DesktopDevice, OpensWebAddressesAndNothingElse)
{
    std::vector<std::string> opened;
    // The opener notes each address that gets as far as the system and reports success, so
    // `opened` shows at the end that no refused one was passed on.
    DesktopDevice device({},
                         {{}, [&](const std::string& url) { return opened.emplace_back(url), true; }, {}});
    for (const char* url :
         {"file:///etc/passwd", "--help", "", "httpx://example.org", "https://example.org/ -x"})
        EXPECT_FALSE(device.openURL(url)) << url;
    EXPECT_TRUE(device.openURL("https://example.org/a?b=c&d"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a?b=c&d"});
}

} // namespace
} // namespace tesk
