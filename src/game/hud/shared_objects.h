// The objects that lie above the scenes for the whole run: what must outlive a scene change, or be drawn
// over the falling snow. A scene that shows or moves one puts it back when it is left.
#pragma once

#include "engine/scheduler.h"
#include "game/hud/screen_class.h"

namespace tesk {

class Resources;

struct SharedObjects {
    // Where the emitters wait out of sight. Steam starts just above the screen, and a scene that has shown
    // it puts it further up.
    static constexpr double snowParkedY = 3 * H;
    static constexpr double snowAlpha = 0.6;
    static constexpr double steamStartY = -H;
    static constexpr double steamParkedY = -3 * H;

    SharedObjects(Node stage, Resources& resources, const ScreenClass& screenClass);
    SharedObjects(const SharedObjects&) = delete;

    // The letterbox bars jump off the screen, or to where they are in play.
    void parkBars() const;
    void restBars() const;

    const ScreenClass screen;

    // From here on in stage order, bottom to top. Every picture and text starts at alpha 0.
    Node snow, snow2, draught, steam, steam3, steam4;
    // The look-up view.
    Node main_a_ue;
    // The exit door.
    Node main_a_door, main_a_door_close, ironbar, padlock, chain, main_a_door_held, main_a_door_tyotto,
        main_a_door_tyotto2, main_a_door1, han_open_chain, open_anim, ironbar2;
    // The chain lock, seen with the door ajar.
    Node main_a_door_key_tyotto_item_key5, main_a_door_key_tyotto, main_a_door_key_tyotto_item_key1,
        main_a_door_key_tyotto_item_key2, main_a_door_key_tyotto_item_key3, main_a_door_key_tyotto_item_key4;
    // The lock of the wooden box.
    Node main_a_box_key1, main_a_box_key2, dial1_l_switch, dial1_r_switch, dial2_l_switch, dial2_r_switch,
        dial3_l_switch, dial3_r_switch, enter;
    // The threshold, and the lamps of the look-up view.
    Node main_a_door_sita, main_a_door_sita_ice, main_a_ue_light6, main_a_ue_light7, main_a_ue_light1,
        main_a_ue_light2;
    // Upper wall A and its box.
    Node ue_a, ue_a_wallbox, ue_a_wallbox_tyotto, ue_a_wallbox_open, ue_a_wallbox_item_tubebox,
        ue_a_wallbox_switch_osu, ue_a_wallbox_light_green, ue_a_wallbox_item_hari;
    // The chain hoist.
    Node chain1, chain2, ue_c_wallbox_tyotto, ue_c_wallbox_open, ue_c_item_page2, ue_c_switch_osu,
        ue_c_light_green, ue_c_wall_iketa_back1, ue_c_wall_iketa_back2;
    // The cabin.
    Node ev_ue_open, ev_ue_bar, ev_ue_back, elevator_door, elevator, ev_light, ev_light2, ev_lever,
        item_scope_himo;
    // The sparkle on the hook: `play` runs it forward and back once.
    Node spriteObj;

    // The endings.
    Node normal_end, end_logo, badend_logo, normal_bun_back;
    Node back_to_title_text2, back_to_before_text2, normal_text, back_to_title_text, back_to_before_text;
    Node snow_normal;

    // The lower curtain, and the title's frame.
    Node black_back, black_waku;
    // A control gets an empty group at its depth, for its module to fill. This one starts at alpha 0.
    Node onSceneGrp;
    // The letterbox bars, anchored by their top edges; `screen` has their places.
    Node black_ue, black_sita;
    Node itemPanelGrp; // alpha 0
    // The book's spreads, and the key in it.
    Node book5, book7, book8, book9, book10, book11, book6;
    // The interlude, and the upper curtain.
    Node noise, title_room_noise, title_room_book_noise, black_kaketeru, black_waku2, black_back2;
    Node subButtonGrp, generalMenuBtn; // alpha 0
    Node generalMenuPanelGrp;          // at y = -H
    Node HintRewardGrp;                // at y = -2H
    Node onPanelGrp;                   // alpha 0
    Node steam2;
    // The touch blocker, which the title also uses as a curtain.
    Node blackRect;
    Node spinnerGrp, pillarGrp;

    // Slots for the effect timers that a later scene may have to cancel.
    Task spriteEventTimerHandler, spriteEventTimerHandler2;
};

} // namespace tesk
