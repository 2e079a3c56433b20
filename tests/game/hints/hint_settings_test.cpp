/*
 * Plays the hint logic without the game: flags are raised in a Record, and HintSettings::init
 * works out from that record which hints are due. The first test walks the whole table and checks
 * that each hint offered also has its page, text and pictures. The second walks the same table up
 * to one row and then leaves it by another flag. The last checks the addresses of index and hint
 * pages.
 */
#include "desktop/system/host.h"
#include "engine/resources.h"
#include "game/hints/hint_settings.h"

#include "game/hints/url_settings.h"
#include "game/record/record.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tesk {
namespace {

using enum Flag;

// One row of the walk: the flags to raise first, then the hints due afterwards, in order and
// parted by spaces. Rows build on each other, so moving one changes what the later ones mean.
// Raising item_key1 and item_scope_himo, for example, replaces those two hints by "husebox_key
// main_a_ue_wall". An empty string means that no hint is due until the next row.
struct Step {
    std::vector<Flag> raised; // each by one
    const char* hints;
};

// One way through the whole game, on which every hint comes up.
const Step steps[] = {
    {{}, "item_key1 item_scope_himo"},
    {{item_key1, item_scope_himo}, "husebox_key main_a_ue_wall"},
    {{husebox_key, main_a_ue_wall}, "item_battery main_b_left_key"},
    {{item_battery, main_b_left_key}, "rimokon_battery"},
    {{rimokon_battery}, "item_huse3"},
    {{item_huse3}, "item_huse2 husebox_on"},
    {{item_huse2, husebox_on}, "ev_ue"},
    {{ev_ue}, "item_driver_saki item_hari"},
    {{item_driver_saki, item_hari}, "vise_mawasu item_himo"},
    {{vise_mawasu, item_himo}, "light_key item_handle"},
    {{light_key, item_handle}, "item_memo door_drop_padlock main_d_desk_totte"},
    {{item_memo, main_d_desk_totte}, "door_drop_padlock item_newspaper"},
    {{door_drop_padlock, item_newspaper}, "item_can main_d_stove"},
    {{item_can, main_d_stove}, "main_d_stove"},
    {{main_d_stove}, "sita_ice"},
    {{sita_ice, item_driver_e}, "item_driver"},
    {{item_driver}, "ue_c_box main_c_ev_wall"},
    {{ue_c_screw3, main_c_ev_wall}, "item_tubebox"},
    {{item_tubebox, main_c_ev_hole}, "item_key2"},
    {{item_key2}, "main_a_woodbox_key_huta"},
    {{main_a_woodbox_key_huta}, "main_a_woodbox_key"},
    {{main_a_woodbox_key}, ""},
    {{item_spanner}, "item_ironbar picture_bolt"},
    {{item_ironbar, picture_bolt2, item_crank_handle}, "main_c_crank_handle"},
    {{main_c_crank_handle, main_c_crank_handle}, "item_coin"},
    {{item_coin}, "item_ironbar_sasu"},
    {{ev_naka}, "item_key3"},
    {{item_key3}, "item_kusya_memo"},
    {{item_kusya_memo}, "item_tube1 item_tube2 item_tube3"},
    {{item_tube1, item_tube2, item_tube3}, "box_seikai"},
    {{box_seikai, item_brush}, "item_brush1"},
    {{main_c_wallbox_plate_dirty}, "item_box2"},
    {{item_last_paper}, "item_brush2"},
    {{main_a_woodbox_dial_dirty}, "item_book"},
    {{item_book}, "book_key"},
    {{book_key}, "item_key4"},
    {{item_key4}, "main_a_door_key"},
    {{main_a_door_key}, "item_nankinjou"},
    {{item_nankinjou}, "item_nankin"},
    {{item_nankin}, "item_iron_plate"},
    {{item_iron_plate}, "item_page1"},
    {{item_page1}, "book_page1"},
    {{book_page1}, "ue_c_wall_iketa"},
    {{ue_c_wall_iketa}, "ue_c_wall_chain"},
    {{main_c_ev_wall_sita_chain}, "nankinjou_tukeru"},
    {{nankinjou_tukeru}, "wallbox_to_nikai"},
    {{wallbox_to_nikai}, "item_page2"},
    {{item_page2}, "last_box"},
};

TEST(Hints, FollowTheProgressAndEachHasItsTextPicturesAndAnswerPage)
{
    Resources resources(host::resourceFolder());
    const Json texts = jsonToTable(resources, "text/en.json");
    std::set<std::string> offered;
    Record record;
    for (const Step& step : steps) {
        // Counting up instead of setting 1 lets a row name a flag twice: main_c_crank_handle goes
        // to 2 in a single step.
        for (const Flag flag : step.raised)
            record.set(flag, record.get(flag) + 1);
        const std::vector<std::string> hints = HintSettings::init(record);
        // Joining the list makes its order part of the check, and an empty list gives the empty
        // string of the table.
        EXPECT_EQ(fmt::to_string(fmt::join(hints, " ")), step.hints);
        for (const std::string& hint : hints) {
            EXPECT_TRUE(UrlSettings::hintPage(hint, "en")) << hint;
            EXPECT_TRUE(texts.contains("reward_hint_" + hint)) << hint;
            EXPECT_TRUE(resources.find("img/hint/" + hint + "_content.jpg"));
            EXPECT_TRUE(resources.find("img/hint/" + hint + "_sumnail.jpg"));
            offered.insert(hint);
        }
    }
    // The set counts a hint once even if it stays for several rows, as door_drop_padlock and
    // main_d_stove do.
    EXPECT_EQ(offered.size(), 60u);
}

TEST(Hints, AKeyTakenInTheFallIsNotLookedForAgain)
{
    Record record;
    for (const Step& step : steps) {
        for (const Flag flag : step.raised)
            record.set(flag, record.get(flag) + 1);
        // The loop stops after this row's flags are raised, so the record stands where item_key3
        // is the hint due. The string_view makes it a comparison of text, not of pointers.
        if (step.hints == std::string_view("item_key3"))
            break;
    }
    ASSERT_EQ(HintSettings::init(record), std::vector<std::string>{"item_key3"});
    // item_key3 itself stays unraised; the other flag alone must move the hints on to those of the
    // next row.
    record.set(item_key3_dammy, 1);
    EXPECT_EQ(HintSettings::init(record), std::vector<std::string>{"item_kusya_memo"});
}

TEST(Hints, TheJapaneseIndexAloneLiesInAFolderWithoutLanguage)
{
    EXPECT_TRUE(UrlSettings::indexPage("ja").ends_with("/tesk/index.html"));
    EXPECT_TRUE(UrlSettings::indexPage("zh_Hant").ends_with("/tesk-zh_Hant/index.html"));
    // Japanese hint pages do lie in a folder with the language, unlike the Japanese index. The
    // name of a hint leads to a numbered page and an anchor within it.
    EXPECT_TRUE(
        UrlSettings::hintPage("last_box", "ja")->ends_with("/tesk-ja/walkthrough17.html#item_bookpaper2"));
    EXPECT_EQ(UrlSettings::hintPage("no_such_hint", "ja"), std::nullopt);
}

} // namespace
} // namespace tesk
