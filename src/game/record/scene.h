// Every scene of the game. The save record stores a room scene by its full name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// clang-format off
#define TESK_ROOM_SCENES(X) \
    X(_main) X(anim_hasigo_sita_to_ue) X(anim_hasigo_ue_to_sita) X(anim_vise) X(bad_end) X(ev_naka) \
    X(ev_naka_hole) X(ev_sita) X(ev_ue) X(main_a_danro) X(main_a_door) X(main_a_door_drop) \
    X(main_a_door_drop_key) X(main_a_door_ironbar) X(main_a_door_key) X(main_a_door_key_tyotto) \
    X(main_a_door_sita) X(main_a_door_sita_ice) X(main_a_jou) X(main_a_light) X(main_a_light_key) \
    X(main_a_ue) X(main_a_ue_wall) X(main_a_wallbox) X(main_a_wallbox_plate) X(main_a_woodbox) \
    X(main_a_woodbox_angou) X(main_a_woodbox_key) X(main_b) X(main_b_knife) X(main_b_left) \
    X(main_b_left_key) X(main_b_picture) X(main_b_vise) X(main_b_vise_up) X(main_c) X(main_c_ev) \
    X(main_c_ev_hole) X(main_c_ev_wall) X(main_c_ev_wall_handle) X(main_c_ev_wall_sita) \
    X(main_c_haisuikou) X(main_c_haisuikou_up) X(main_c_husebox) X(main_c_picture) X(main_c_picture_bolt) \
    X(main_c_picture_plate) X(main_c_ue) X(main_d) X(main_d_desk) X(main_d_desk_angou) \
    X(main_d_desk_drawer) X(main_d_hasigo) X(main_d_hasigo_ue) X(main_d_hasigo_ue1) \
    X(main_d_hasigo_ue_key) X(main_d_stove) X(normal_end) X(title_room) X(title_room_book) X(true_end) \
    X(ue_a) X(ue_a_wall) X(ue_a_wallbox) X(ue_a_wallbox_plate) X(ue_b) X(ue_b_box) X(ue_c) X(ue_c_box) \
    X(ue_c_fall1) X(ue_c_fall2) X(ue_c_fall2_hole) X(ue_c_fall3) X(ue_c_hole) X(ue_c_wall) \
    X(ue_c_wall_iketa) X(ue_c_wall_iketa_plate) X(ue_c_wall_sita) X(ue_d) X(ue_d_door)
// clang-format on

namespace tesk {

#define TESK_ENUMERATOR(name) name,
enum class Scene { title, openingAnim, gdpr, gdpr_yes, gdpr_no, TESK_ROOM_SCENES(TESK_ENUMERATOR) };
#undef TESK_ENUMERATOR

#define TESK_QUALIFIED(name) Scene::name,
inline constexpr Scene roomScenes[] = {TESK_ROOM_SCENES(TESK_QUALIFIED)};
#undef TESK_QUALIFIED

// The scenes of play, the endings among them: all but the title, the opening and the consent screens.
constexpr bool isRoomScene(Scene scene)
{
    return scene >= roomScenes[0];
}

// The four scenes between the jump down the shaft and the bad ending.
constexpr bool isInTheFall(Scene scene)
{
    return scene == Scene::ue_c_fall1 || scene == Scene::ue_c_fall2 || scene == Scene::ue_c_fall2_hole ||
           scene == Scene::ue_c_fall3;
}

// "scene.escape.main_b", "scene.title", "gen.gdpr.gdpr_yes".
std::string sceneName(Scene scene);
std::optional<Scene> sceneNamed(std::string_view name);

} // namespace tesk
