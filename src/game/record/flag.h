// The progress flags of the save record. Each is stored under exactly the name that it has here.
#pragma once

#include <cstddef>
#include <string_view>

// clang-format off
// 1 from the moment the item is first obtained, even after it is used up.
#define TESK_ITEM_FLAGS(X) \
    X(item_key1) X(item_light_totte) X(item_can) X(item_newspaper) X(item_match) X(item_key3) \
    X(item_scope_himo) X(item_driver_saki) X(item_himo) X(item_scope) X(item_spanner) X(item_tube1) \
    X(item_tube2) X(item_tube3) X(item_hari) X(item_handle) X(item_battery) X(item_memo) X(item_rimokon) \
    X(item_three_memo) X(item_huse2) X(item_huse3) X(item_driver_e) X(item_driver) X(item_ironbar) \
    X(item_tubebox) X(item_kusya_memo) X(item_book) X(item_can_snow) X(item_can_hotwater) \
    X(item_nankinjou) X(item_brush) X(item_nankin) X(item_key4) X(item_last_paper) X(item_crank_handle) \
    X(item_key2) X(item_iron_plate) X(item_page1) X(item_jou) X(item_coin) X(item_page2)

// Wall A: the exit door, the light box, the wooden box.
#define TESK_DOOR_WALL_FLAGS(X) \
    X(door_open_close) X(door_drop_padlock) X(door_drop_ironbar_tottabakari) X(box_switch1) X(box_switch2) \
    X(box_switch3) X(box_switch4) X(box_switch5) X(box_switch6) X(box_switch7) X(box_switch8) \
    X(box_switch9) X(main_a_door_key) X(ironbar_bolt) X(sita_ice) X(light_key) X(light_switch1) \
    X(light_switch2) X(light_switch3) X(light_switch4) X(light_switch5) X(light_switch6) X(light_switch7) \
    X(light_switch8) X(light_switch9) X(main_a_ue_wall) X(main_a_wallbox_back) \
    X(main_a_woodbox_open_close) X(main_a_woodbox_key_huta) X(main_a_woodbox_dial_dirty) X(dial_1) \
    X(dial_2) X(dial_3) X(main_a_woodbox_key) X(main_a_woodbox_aketabakari) \
    X(main_a_woodbox_aketabakari_back)

// Walls B to D.
#define TESK_MAIN_ROOM_FLAGS(X) \
    X(vise_driver_saki) X(vise_mawasu) X(main_b_left_key) X(main_d_knife_memo) X(himo_turusitayo) \
    X(main_c_haisuikou_back) X(husebox_key) X(huse_num) X(husebox_on) X(picture_bolt1) X(picture_bolt2) \
    X(main_c_wallbox_plate_dirty) X(picture_open_close) X(main_d_desk_totte) X(main_d_stove) \
    X(main_d_stove_can) X(is_stove_door_open) X(stairs_screw) X(stairs_lock) X(stairs_door_open)

// The elevator and its shaft.
#define TESK_ELEVATOR_FLAGS(X) \
    X(elevator) X(ev_naka) X(ev_ue) X(ev_naka_screw1) X(ev_naka_screw2) X(main_c_ev_wall) \
    X(main_c_ev_hole) X(main_c_crank_handle) X(rokkaku_1) X(rokkaku_2) X(rokkaku_3) X(rokkaku_4) \
    X(nankinjou_tukeru) X(main_c_ev_wall_sita_chain) X(ue_c_hole) X(ue_c_lever) X(wallbox_to_nikai) \
    X(ue_c_wall_iketa)

// The upper floor and the story. A "dammy" flag marks what the bad ending has to undo.
#define TESK_UPPER_FLOOR_FLAGS(X) \
    X(ue_b_box_key) X(ue_c_screw1) X(ue_c_screw2) X(ue_c_screw3) X(ue_c_screw4) X(title_room_come) \
    X(coin_dammy) X(item_key3_dammy)

// The remote control, the tube box and the book.
#define TESK_INSIDE_ITEM_FLAGS(X) \
    X(rimokon_switch1) X(rimokon_switch2) X(rimokon_switch3) X(rimokon_switch4) X(rimokon_switch5) \
    X(rimokon_switch6) X(rimokon_switch7) X(rimokon_switch8) X(rimokon_onoff) X(rimokon_battery) \
    X(box_hole1) X(box_hole2) X(box_hole3) X(box_hole4) X(box_hole5) X(box_hole6) X(box_hole7) \
    X(box_hole8) X(box_hole9) X(box_seikai) X(book_key) X(book_page1) X(item_last_paper_open)

// Part of the stored format, though nothing reads or writes them.
#define TESK_UNUSED_FLAGS(X) \
    X(item_himo_hari) X(item_huse1) X(get_item_9) X(main_a_box_handle) X(main_a_box_handle_imatuketa) \
    X(main_a_box_back) X(ev_key) X(yobi_1) X(yobi_2) X(yobi_3) X(yobi_4) X(yobi_5)

// A fresh record lacks these: they appear when they are first set.
#define TESK_LATE_FLAGS(X) \
    X(door_key_tyotto_tottabakari) X(ev_naka_screw1_dammy) X(ev_naka_screw2_dammy)

#define TESK_FLAGS(X) \
    TESK_ITEM_FLAGS(X) TESK_DOOR_WALL_FLAGS(X) TESK_MAIN_ROOM_FLAGS(X) TESK_ELEVATOR_FLAGS(X) \
    TESK_UPPER_FLOOR_FLAGS(X) TESK_INSIDE_ITEM_FLAGS(X) TESK_UNUSED_FLAGS(X) TESK_LATE_FLAGS(X)
// clang-format on

namespace tesk {

#define TESK_ENUMERATOR(name) name,
enum class Flag { TESK_FLAGS(TESK_ENUMERATOR) };
#undef TESK_ENUMERATOR

#define TESK_QUALIFIED(name) Flag::name,
inline constexpr Flag allFlags[] = {TESK_FLAGS(TESK_QUALIFIED)};
#undef TESK_QUALIFIED

inline constexpr std::size_t flagCount = std::size(allFlags);

// Flags with consecutive numbers are neighbours: nthFlag(Flag::light_switch1, 4) is Flag::light_switch4.
constexpr Flag nthFlag(Flag first, int number)
{
    return static_cast<Flag>(static_cast<int>(first) + number - 1);
}

std::string_view flagName(Flag flag);
bool isInFreshRecord(Flag flag);
// Whether the game could have stored that value. Scenes index tables by flags, so a file gets no others in.
bool canHold(Flag flag, int value);

} // namespace tesk
