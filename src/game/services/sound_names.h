// The sound effects and the music tracks, and the files that hold them.
#pragma once

#include <string>
#include <string_view>

// clang-format off
#define TESK_EFFECTS(X) \
    X(itempanel_sound) X(item_get_sound) X(item_select_sound) X(item_up_sound) X(game_start_sound) \
    X(button_sound) X(button_sound2) X(footstep_sound) X(footstep_sound3) X(footstep_sound2) \
    X(footstep_sound4) X(desk_open) X(desk_close) X(desk_tyotto) X(sinbunsi) X(ev_lever_sound) \
    X(ev_lever2_sound) X(elevator_sound1) X(elevator_sound2) X(ev_door1_sound) X(elevator_start_sound) \
    X(elevator_stop_sound) X(elevator_butukaru_sound) X(elevator_butukaru_sound2) X(lever_sound) \
    X(lever_sound2) X(husebox_open_sound) X(husebox_close_sound) X(husebox_tyotto_sound) \
    X(husebox_light_sound) X(knife_sound) X(knife_sound2) X(knife_sound3) X(light_box_close) \
    X(light_box_open) X(steeldoor_close) X(metalbox_open) X(metalbox_close) X(keysasu_sound) X(pipe_sound) \
    X(Page07) X(switch_) X(switch1) X(switch3) X(light_slide) X(light_switch_tukeru) X(light_switch_sound) \
    X(wooddoor_tyotto_sound) X(wooddoor_tyotto2_sound) X(wooddoor_close_sound) X(wooddoor_open_sound) \
    X(drop_sound) X(drop_tyotto) X(pi_sound) X(hinge_sound) X(driver_gattai_sound) X(ladder_sound) \
    X(metaldoor_tyotto_sound) X(metaldoor_open_sound) X(box_open_sound) X(metal_tyotto_sound) \
    X(paper_open_sound) X(paper_flip_sound) X(woodbox_enter_sound) X(woodbox_key_sound1) \
    X(woodbox_key_sound2) X(c_box_plate_toru) X(c_box_plate_oku) X(brush_sound) X(key_toru_sound) \
    X(key_toru_sound2) X(stove_open_sound) X(stove_close_sound) X(ironbar_sasu_sound) \
    X(ue_c_box_open_sound) X(padrock1_sound) X(padrock3_sound) X(padrock2_sound) X(hasigo_key_sound) \
    X(supana_sound) X(book_open_sound) X(book_dial_sound) X(book_himo_sound) X(book_key_sound) \
    X(last_paper_sound) X(crank_handle_sound3) X(crank_handle_sound5) X(ev_ura_door_sound) \
    X(crank_handle_sound6) X(vise) X(hari_drop) X(warp) X(warp2) X(match_sound) X(match_open_sound) \
    X(match_close_sound) X(can_put_sound) X(hotwater_sosogu_sound) X(hotwater_taosu_sound) X(snow_sound) \
    X(snow_sound2) X(chain_sound) X(chain_sound2) X(chain_sound3) X(uragaesu_sound) X(ev_naka_sound) \
    X(himo_hari_sound) X(jump_sound) X(noise_sound) X(huse_tukeru_sound) X(picture_open_sound) \
    X(picture_close_sound) X(hasigo_open_sound1) X(woodbox_open_sound) X(woodbox_close_sound) \
    X(badend_sound) X(wind_sound)
// clang-format on

namespace tesk {

#define TESK_ENUMERATOR(name) name,
// The values run from 0 in the order of the list: itempanel_sound is 0, item_get_sound is 1.
// effectName uses them as indexes, so no enumerator may be given a value of its own.
enum class Se { TESK_EFFECTS(TESK_ENUMERATOR) };
#undef TESK_ENUMERATOR

#define TESK_QUALIFIED(name) Se::name,
// Built from the same list, so a new entry reaches the enum, the names and this array together.
// Sound's constructor walks the array and loads a file for each entry, so a new effect needs a
// file at the path that effectPath gives.
inline constexpr Se allEffects[] = {TESK_EFFECTS(TESK_QUALIFIED)};
#undef TESK_QUALIFIED

// The value of a track is its channel.
enum class Bgm { true_end = 26, drone, normalend, title, noise, wind, dark };

// Written by hand, so a new track must be added here as well, or its stream is not opened and
// BGMStop without a track passes it over. The lowest channel must stay first, because Sound takes
// it as the upper limit for effects.
inline constexpr Bgm allTracks[] = {Bgm::true_end, Bgm::drone, Bgm::normalend, Bgm::title,
                                    Bgm::noise,    Bgm::wind,  Bgm::dark};

// The enum counts on from 26, so drone is 27 and dark is 32. As no two tracks share a channel, one
// can fade or stop while another plays on.
constexpr int channelOf(Bgm track)
{
    return static_cast<int>(track);
}

// Views a string literal, so the result stays valid for the whole run.
std::string_view effectName(Se effect);
// Effects may share a file: game_start_sound and button_sound give the same path.
std::string effectPath(Se effect);
// Empty for "drone", which is silent.
std::string trackPath(Bgm track);

} // namespace tesk
