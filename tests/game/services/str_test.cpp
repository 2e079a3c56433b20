/*
 * Checks how Str picks a language, loads its table of texts and names its font, and how Alerts
 * places the answers of a yes-or-no question. The fixture writes two small tables into a temporary
 * folder, so that a text shows which table was read. A stored code wins if the game knows it,
 * otherwise the device decides, and English is the last resort. The yes-or-no test uses a fake
 * phone that keeps its alerts for the test to answer.
 */
#include "game/services/str.h"

#include "desktop/system/temporary_folder.h"
#include "engine/resources.h"
#include "game/fakes.h"
#include "game/services/alerts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tesk {
namespace {

using enum PlatformName;

class TextLookup : public testing::Test {
protected:
    TextLookup()
    {
        std::filesystem::create_directory(folder.path() + "/text");
        std::ofstream(folder.path() + "/text/en.json")
            << R"({"text_yes": "Yes", "text_no": "No", "q": "Go?"})";
        std::ofstream(folder.path() + "/text/zh_Hans.json") << R"({"text_yes": "是"})";
    }

    TemporaryFolder folder;
    Resources resources{folder.path()};
};

TEST_F(TextLookup, DetectsTheLanguageOfTheDevice)
{
    // Android goes by the locale, so zh_CN without a script gives zh_Hant whatever uiLanguage
    // says. For Chinese, iOS goes by uiLanguage, even over ja. The desktop and simulator rows fit
    // language alone: plain zh is no code of the game and ends as en, while ja stays.
    const std::pair<DeviceInfo, const char*> cases[] = {
        {{.platform = android, .localeIdentifier = "de_AT", .language = "de"}, "de"},
        {{.platform = ios, .language = "pl", .uiLanguage = "pl"}, "en"},
        {{.platform = android, .localeIdentifier = "zh_Hans_HK", .language = "zh"}, "zh_Hans"},
        {{.platform = android, .localeIdentifier = "zh_CN", .uiLanguage = "zh-Hans"}, "zh_Hant"},
        {{.platform = ios, .language = "ja", .uiLanguage = "zh-Hans"}, "zh_Hans"},
        {{.platform = ios, .localeIdentifier = "zh_Hans", .uiLanguage = "zh-Hant"}, "zh_Hant"},
        {{.platform = desktop, .localeIdentifier = "zh_Hans_CN", .language = "zh"}, "en"},
        {{.platform = android, .isSimulator = true, .localeIdentifier = "zh_Hans_CN", .language = "zh"},
         "en"},
        {{.platform = ios, .isSimulator = true, .language = "ja", .uiLanguage = "zh-Hans"}, "ja"},
    };
    for (const auto& [device, language] : cases) {
        EXPECT_EQ(Str(resources, device, std::nullopt).getSelectLang(), language);
        EXPECT_EQ(Str(resources, device, "ko").getSelectLang(), "ko");
    }
}

TEST_F(TextLookup, AChangeOfLanguageReplacesEveryTextAndThenTheFont)
{
    Str str(resources, {}, "en");
    str.setSelectLang("zh_Hans");
    EXPECT_EQ(str.text("text_yes"), "是");
    // The Chinese table has no such key, and the English text must not linger from the table
    // before.
    EXPECT_EQ(str.text("text_no"), "");
    EXPECT_EQ(str.getFont(), "font/mplus-1m-regular.ttf");
    // A new language leaves the font alone until this call.
    str.setFont();
    EXPECT_EQ(str.style(12).font, "font/DroidSansFallback.ttf");
}

TEST_F(TextLookup, AStoredCodeOfNoLanguageCountsAsNone)
{
    const DeviceInfo german{.platform = android, .localeIdentifier = "de_AT", .language = "de"};
    // Codes are matched exactly, including case. The last one would lead to an existing table, so
    // being readable is not enough. No de.json exists here either: choosing a language does not
    // depend on its file.
    for (const char* stored : {"pl", "", "EN", "zh", "../text/en"})
        EXPECT_EQ(Str(resources, german, stored).getSelectLang(), "de") << stored;
    EXPECT_EQ(Str(resources, {}, "xx").text("text_yes"), "Yes");
}

TEST_F(TextLookup, ACodeCannotNameAFile)
{
    Str str(resources, {}, "en");
    // Joined into a path this would reach en.json and yield "Yes", so an empty text shows that the
    // table was not read.
    str.setSelectLang("../text/en");
    EXPECT_EQ(str.text("text_yes"), "");
}

TEST_F(TextLookup, YesMeansYesInEitherOrder)
{
    for (const auto& [platform, yesButton] : {std::pair{android, 1}, {ios, 2}}) {
        fake::Phone phone;
        phone.facts.platform = platform;
        const Str str(resources, phone.facts, "en");
        int answers = 0;
        // The Alerts object is gone after this statement, yet the answers below must still reach
        // the callback.
        Alerts(phone, phone, str).askYesNo("q", [&] { ++answers; });

        const Alert& alert = phone.alerts.at(0);
        EXPECT_EQ(alert.message, "Go?");
        // Buttons are stored from 0 but answered from 1. With yesButton 2, at(1) + at(0) reads
        // "YesNo", and 3 - 2 = 1 answers No.
        EXPECT_EQ(alert.buttons.at(yesButton - 1) + alert.buttons.at(2 - yesButton), "YesNo");
        alert.onAnswer(3 - yesButton);
        EXPECT_EQ(answers, 0);
        alert.onAnswer(yesButton);
        EXPECT_EQ(answers, 1);
    }
}

} // namespace
} // namespace tesk
