// Every text exists in every language, is written in it, can be drawn with the game's fonts, and fits where
// it is shown.
#include "desktop/desktop_fixture.h"
#include "engine/json.h"
#include "game/services/str.h"

#include <fmt/format.h>
#include <glib.h>
#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <set>

namespace tesk {
namespace {

constexpr double oneLine = 0;

// The room that a family of texts has on screen, in content units.
struct Box {
    const char* keys; // a regular expression
    std::size_t keyCount;
    double width, height, size;
    std::map<std::string, double> sizeByLanguage{};
    bool isSystemFont = false;
};

const std::vector<Box> boxes{
    {R"(item\d+)", 38, 480, oneLine, 20},
    {R"(item_text\d)", 4, 380, oneLine, 16},    // between the menu button and the close button
    {R"(text(?!11)\d+)", 15, 380, oneLine, 15}, // clear of the menu button
    {"back_to_(title|before)", 2, 150, oneLine, 14, {{"ru", 15}}},
    {"normal_text", 1, 300, 130, 14, {{"ru", 16}, {"th", 13}}},
    {"gmp_(mainmenu|language|walkthroughs|rateus|donation)", 5, 134, oneLine, 15},
    {"gmp_(mainmenu|rateus)", 2, 116, oneLine, 16}, // the true ending's buttons
    {"gmp_credit_title(_translator)?", 2, 330, oneLine, 12},
    {"gmp_credit_content_text", 1, 330, 25, 9},
    {"gmp_credit_content_text_left", 1, 130, 71, 9}, // two columns of six lines that must stay in step
    {"gmp_credit_content_text_right", 1, 200, 71, 9},
    {R"(help_00\d)", 3, 340, 72, 13, {{"th", 15}, {"de", 12}}},
    {"tutorial", 1, 380, 130, 15, {{"ja", 14}, {"th", 16}}},
    {"reward_table_view", 1, 300, oneLine, 16},
    {R"(reward_hint_\w+)", 60, 400, 80, 15},
    {"privacyPolicy", 1, 408, 1024, 12},
    {"text_privacypolicy0", 1, 440, oneLine, 13, {}, true},
    {"text_privacypolicy1", 1, 440, 78, 11, {}, true},
    {"text_privacypolicy[23]", 2, 440, oneLine, 11, {}, true},
    {"text_privacypolicy([45]|_cancel)", 3, 424, oneLine, 14, {}, true},
    {"text_privacypolicy[67]", 2, 440, 64, 12, {}, true},
    {"text_donate", 1, 480, oneLine, 17},
    {R"(donation_\d(_ios)?)", 6, 96, oneLine, 19},
    // An alert grows with its words, so these only keep it on the screen.
    {"text11|text_other|no_connection|review_title|text_true|text_privacypolicy_change_alert",
     6,
     260,
     120,
     14,
     {},
     true},
    {"text_(yes|no|true[123])", 5, 200, oneLine, 14, {}, true},
};

// Texts that a language writes just as English does: the game's name, and words that the two languages share.
const std::set<std::pair<std::string_view, std::string_view>> sameAsEnglish{
    {"es", "text_no"}, {"it", "text_no"}, {"nl", "text_true2"}};

class TextsFit : public DesktopTest, public testing::WithParamInterface<std::string_view> {
protected:
    std::set<std::string> keysOf(std::string_view code)
    {
        std::set<std::string> keys;
        const Json table = jsonToTable(desktop.resources, fmt::format("text/{}.json", code));
        for (const auto& entry : table.items())
            keys.insert(entry.key());
        return keys;
    }

    void expectFits(const std::string& key, const Box& box)
    {
        const std::string text = str.text(key);
        SCOPED_TRACE(key + ": " + text);
        const auto special = box.sizeByLanguage.find(language);
        TextStyle style =
            str.style(special == box.sizeByLanguage.end() ? box.size : special->second, box.width);
        if (box.isSystemFont)
            style.font.clear();

        const auto fit = desktop.typesetter.fit(text, style);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(fit.missingGlyphs, 0);
        EXPECT_FALSE(fit.splitsWord);
        if (box.height == oneLine)
            EXPECT_EQ(fit.lines, 1);
        else
            EXPECT_LE(fit.size.y, box.height);
    }

    const std::string language{GetParam()};
    const Str str{desktop.resources, DeviceInfo{}, language};
};

TEST_P(TextsFit, EveryTextIsThereHasItsGlyphsAndFitsItsBox)
{
    const std::set<std::string> keys = keysOf(language);
    ASSERT_EQ(keys, keysOf("en"));

    std::set<std::string> withoutBox = keys;
    for (const Box& box : boxes) {
        const std::regex family(box.keys);
        std::size_t found = 0;
        for (const std::string& key : keys)
            if (std::regex_match(key, family)) {
                expectFits(key, box);
                withoutBox.erase(key);
                ++found;
            }
        EXPECT_EQ(found, box.keyCount) << box.keys;
    }
    EXPECT_EQ(withoutBox, std::set<std::string>{});
}

TEST_P(TextsFit, NoTextIsLeftInEnglish)
{
    if (language == "en")
        GTEST_SKIP();
    const Str english{desktop.resources, DeviceInfo{}, std::string("en")};
    for (const std::string& key : keysOf(language)) {
        const bool mayMatch = key == "gmp_credit_title" || sameAsEnglish.contains({language, key});
        EXPECT_TRUE(mayMatch || str.text(key) != english.text(key)) << key << ": " << str.text(key);
    }
}

// An item's name stands alone, as the title of its close-up and of the panel that shows it taken, so it
// begins with a capital wherever the script has one. English keeps the lower-case names it has always shown.
TEST_P(TextsFit, ItemNamesBeginWithACapital)
{
    if (language == "en")
        GTEST_SKIP();
    const std::regex itemName(R"(item\d+)");
    for (const std::string& key : keysOf(language))
        if (std::regex_match(key, itemName)) {
            const std::string name = str.text(key);
            EXPECT_FALSE(g_unichar_islower(g_utf8_get_char(name.c_str()))) << key << ": " << name;
        }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, testing::ValuesIn(Str::getAllLanguageTypes()),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
} // namespace tesk
