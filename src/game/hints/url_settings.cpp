/*
 * Turns a hint's name into a place on the walkthrough site, by way of a fixed table of page
 * numbers and anchors. The table is constant and searched from the top at each call, so no state
 * is kept between calls. A name outside the table yields no address, and addHintView then leaves
 * out its answer button.
 */
#include "game/hints/url_settings.h"

#include "game/services/build_config.h"

#include <fmt/core.h>

#include <algorithm>

namespace tesk::UrlSettings {
namespace {

// One row of the table: the hint's name is the search key, the page number ends up in the file
// name and the anchor follows the '#'.
struct Answer {
    std::string_view hint;
    int page;
    const char* anchor;
};

// The order of the rows has no effect as long as each name stands here once, since the search
// stops at the first match. Rows may share a target: main_a_ue_wall and main_b_left_key both lead
// to hint2 on page 2.
constexpr Answer answers[] = {
    {"item_key1", 1, "item_key1"},
    {"husebox_key", 1, "hint1"},
    {"item_battery", 1, "item_battery"},
    {"item_scope_himo", 2, "item_scope"},
    {"main_a_ue_wall", 2, "hint2"},
    {"main_b_left_key", 2, "hint2"},
    {"rimokon_battery", 3, "hint3"},
    {"item_huse3", 3, "hint4"},
    {"item_huse2", 1, "hint5"},
    {"husebox_on", 3, "hint6"},
    {"ev_ue", 3, "hint7"},
    {"item_driver_saki", 4, "item_driver_saki"},
    {"vise_mawasu", 4, "hint8"},
    {"light_key", 5, "hint9"},
    {"item_memo", 1, "item_memo1"},
    {"door_drop_padlock", 5, "hint10"},
    {"item_can", 4, "item_can"},
    {"sita_ice", 6, "item_square_parts"},
    {"item_driver", 7, "item_driver"},
    {"item_hari", 4, "item_hari"},
    {"item_himo", 6, "hint11"},
    {"item_handle", 6, "item_scope_himo"},
    {"main_d_desk_totte", 7, "item_match"},
    {"item_newspaper", 1, "item_newspaper"},
    {"main_d_stove", 7, "hint12"},
    {"ue_c_box", 8, "hint13"},
    {"item_tubebox", 8, "hint14"},
    {"main_c_ev_wall", 9, "hint15"},
    {"item_key2", 9, "item_key2"},
    {"main_a_woodbox_key_huta", 9, "hint16"},
    {"main_a_woodbox_key", 10, "hint17"},
    {"item_ironbar", 11, "item_ironbar"},
    {"item_ironbar_sasu", 12, "hint20"},
    {"item_key3", 12, "item_key3"},
    {"item_kusya_memo", 12, "item_crumpled_paper"},
    {"item_tube1", 9, "item_circle_parts"},
    {"item_tube2", 12, "hint21"},
    {"item_tube3", 6, "item_square_parts"},
    {"box_seikai", 13, "hint22"},
    {"item_brush1", 13, "hint23"},
    {"item_box2", 13, "hint24"},
    {"item_brush2", 14, "hint25"},
    {"book_key", 14, "hint26"},
    {"item_book", 11, "item_book"},
    {"item_key4", 14, "item_key4"},
    {"main_a_door_key", 14, "hint27"},
    {"item_nankinjou", 15, "item_padlock"},
    {"item_nankin", 15, "item_padlock_dismantle"},
    {"item_iron_plate", 15, "hint28"},
    {"item_page1", 15, "item_bookpaper1"},
    {"book_page1", 15, "hint29"},
    {"ue_c_wall_iketa", 16, "hint30"},
    {"ue_c_wall_chain", 16, "hint31"},
    {"nankinjou_tukeru", 17, "hint32"},
    {"wallbox_to_nikai", 17, "hint33"},
    {"item_page2", 17, "hint34"},
    {"last_box", 17, "item_bookpaper2"},
    {"picture_bolt", 11, "hint18"},
    {"main_c_crank_handle", 11, "hint19"},
    {"item_coin", 11, "item_coin"},
};

} // namespace

std::string indexPage(const std::string& language)
{
    // The language "ja" has the bare folder name, any other code is appended to it: "en" gives
    // "tesk-en".
    const std::string folder = language == "ja" ? "tesk" : "tesk-" + language;
    return fmt::format("https://{}/{}/index.html", config::walkthroughHost, folder);
}

std::optional<std::string> hintPage(const std::string& hint, const std::string& language)
{
    // The match is exact and case-sensitive. The anchor need not equal the name: "item_scope_himo"
    // finds page 2 with the anchor "item_scope".
    const auto found = std::ranges::find(answers, std::string_view(hint), &Answer::hint);
    if (found == std::end(answers))
        return std::nullopt;
    return fmt::format("https://{}/tesk-{}/walkthrough{}.html#{}", config::walkthroughHost, language,
                       found->page, found->anchor);
}

} // namespace tesk::UrlSettings
