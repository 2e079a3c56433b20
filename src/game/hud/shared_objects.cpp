/*
 * Creates the long-lived nodes of the stage in one pass and stores each in a member, so that the
 * rest of the game can show, move and fill them. The order of creation is the stacking order: room
 * pictures at the bottom, then endings, curtains, bars, item panel, books, menus and panels, with
 * the letterbox mask on top. Tables describe the pictures, and the constructor walks them between
 * the single nodes. Most nodes start hidden or parked outside the screen, and other code brings
 * them in.
 */
#include "game/hud/shared_objects.h"

#include "game/hud/emitters.h"
#include "game/hud/sheets.h"

#include <span>

namespace tesk {
namespace {

// One row of a picture table. The pointer to member tells the constructor which Node to fill, so a
// new picture needs a Node declared in SharedObjects as well as a row here.
struct Picture {
    Node SharedObjects::*member;
    const char* name;
    const char* file;
    Place place;
};

// Writes the member pointer and the node's name from one word, so the two cannot drift apart:
// MEMBER(chain) gives &SharedObjects::chain, "chain".
#define MEMBER(name) &SharedObjects::name, #name

// In img/scene/.
constexpr Picture roomPictures[] = {
    {MEMBER(main_a_ue), "main_a_ue0.png", fullScreen},
    {MEMBER(main_a_door), "main_a_door.png", fullScreen},
    {MEMBER(main_a_door_close), "main_a_door.jpg", {134.5, 0, 224, 287}},
    {MEMBER(ironbar), "main_a_door3.jpg", {276.5, 198.5, 97, 86}},
    {MEMBER(padlock), "main_a_door4.jpg", {279, 217, 26.5, 37}},
    {MEMBER(chain), "main_a_door5.jpg", {286, 103.5, 63.5, 91}},
    {MEMBER(main_a_door_held), "main_a_door13.jpg", {139, 0, 218, 273}},
    {MEMBER(main_a_door_tyotto), "main_a_door6.jpg", {139, 0, 199, 273}},
    {MEMBER(main_a_door_tyotto2), "main_a_door7.jpg", {283.5, 222, 23.5, 40}},
    {MEMBER(main_a_door1), "main_a_door1.png", fullScreen},
    {MEMBER(han_open_chain), "main_a_door9.png", {282.5, 97.5, 64, 83.5}},
    {MEMBER(open_anim), "main_a_door12.png", screenRect},
    {MEMBER(ironbar2), "main_a_door8.jpg", {319.5, 193.5, 49, 86}},
    {MEMBER(main_a_door_key_tyotto_item_key5), "main_a_door_key_tyotto5.png", fullScreen},
    {MEMBER(main_a_door_key_tyotto), "main_a_door_key_tyotto.png", fullScreen},
    {MEMBER(main_a_door_key_tyotto_item_key1), "main_a_door_key_tyotto1.jpg", {165.5, 64.5, 107.5, 119.5}},
    {MEMBER(main_a_door_key_tyotto_item_key2), "main_a_door_key_tyotto2.jpg", {146.5, 89, 142.5, 94}},
    {MEMBER(main_a_door_key_tyotto_item_key3), "main_a_door_key_tyotto3.png", screenRect},
    {MEMBER(main_a_door_key_tyotto_item_key4), "main_a_door_key_tyotto4.png", {153, 0, 327, H}},
    {MEMBER(main_a_box_key1), "main_a_box_key1.png", fullScreen},
    {MEMBER(main_a_box_key2), "main_a_box_key2.png", fullScreen},
    {MEMBER(dial1_l_switch), "main_a_box_key_switch1.jpg", centred({192.25, 90.25}, 28.5, 46.5)},
    {MEMBER(dial1_r_switch), "main_a_box_key_switch2.jpg", centred({291.5, 89}, 29, 44)},
    {MEMBER(dial2_l_switch), "main_a_box_key_switch3.jpg", centred({192.15, 134.75}, 29, 43.5)},
    {MEMBER(dial2_r_switch), "main_a_box_key_switch4.jpg", centred({292, 134}, 25, 40)},
    {MEMBER(dial3_l_switch), "main_a_box_key_switch5.jpg", centred({193.25, 179.25}, 27.5, 40.5)},
    {MEMBER(dial3_r_switch), "main_a_box_key_switch6.jpg", centred({291.75, 177.25}, 27.5, 39.5)},
    {MEMBER(enter), "main_a_box_key.png", centred({360, 138.5}, 69, 69)},
    {MEMBER(main_a_door_sita), "main_a_door_sita.png", fullScreen},
    {MEMBER(main_a_door_sita_ice), "main_a_door_sita_ice.png", fullScreen},
    {MEMBER(main_a_ue_light6), "main_a_ue4.png", {66, 204, 116, 116}},
    {MEMBER(main_a_ue_light7), "main_a_ue7.png", {0, 172.5, 88.5, 88.5}},
    {MEMBER(main_a_ue_light1), "main_a_ue5.png", {294, 197, 123, 123}},
    {MEMBER(main_a_ue_light2), "main_a_ue6.png", {385.5, 168.5, 94.5, 94.5}},
    {MEMBER(ue_a), "ue_a.png", fullScreen},
    {MEMBER(ue_a_wallbox), "ue_a_wallbox.png", fullScreen},
    {MEMBER(ue_a_wallbox_tyotto), "ue_a_wallbox2.jpg", {137, 79.5, 167.5, 172.5}},
    {MEMBER(ue_a_wallbox_open), "ue_a_wallbox.jpg", {0, 47, 333, 273}},
    {MEMBER(ue_a_wallbox_item_tubebox), "ue_a_wallbox6.jpg", {159.5, 100, 135.5, 121}},
    {MEMBER(ue_a_wallbox_switch_osu), "ue_a_wallbox3.jpg", {296.5, 166.5, 30.5, 32.5}},
    {MEMBER(ue_a_wallbox_light_green), "ue_a_wallbox4.jpg", {302, 127.5, 26.5, 37}},
    {MEMBER(ue_a_wallbox_item_hari), "ue_a_wallbox1.jpg", {252, 32.5, 61.5, 49.5}},
    {MEMBER(chain1), "ue_c_wall_iketa_chain1.png", centred({W / 2, 0}, 198, 1378.96)},
    {MEMBER(chain2), "ue_c_wall_iketa_chain2.png", centred({W / 2, 0}, 198, 1378.96)},
    {MEMBER(ue_c_wallbox_tyotto), "ue_c_wall_iketa6.jpg", {175, 89, 123.64, 131.34}},
    {MEMBER(ue_c_wallbox_open), "ue_c_wall_iketa2.png", {162.4, 84, 156.2, 173.14}},
    {MEMBER(ue_c_item_page2), "ue_c_wall_iketa12.png", {191.5, 172.6, 92.18, 30.14}},
    {MEMBER(ue_c_switch_osu), "ue_c_wall_iketa5.jpg", {297.9, 142, 15.62, 18.7}},
    {MEMBER(ue_c_light_green), "ue_c_wall_iketa4.jpg", {295.2, 110.6, 18.26, 29.48}},
    {MEMBER(ue_c_wall_iketa_back1), "ue_c_wall_iketa1.jpg", {172, 0, 146.5, 41.5}},
    {MEMBER(ue_c_wall_iketa_back2), "ue_c_wall_iketa2.jpg", {118, 246, 257, 74}},
    {MEMBER(ev_ue_open), "ev_ue4.png", centred(screenCentre, 320, 320)},
    {MEMBER(ev_ue_bar), "ev_ue5.jpg", {266, 233, 36, 40}},
    {MEMBER(ev_ue_back), "ev_ue.png", centred(screenCentre, 320, 320)},
    {MEMBER(elevator_door), "ev_door3.png", {-149, 0, W, H}},
    {MEMBER(elevator), "elevator.png", centred(screenCentre, W, W)},
    {MEMBER(ev_light), "elevator1.jpg", {104, 95.5, 45.5, 45.5}},
    {MEMBER(ev_light2), "elevator2.jpg", {112.5, 96, 43, 43}},
    {MEMBER(ev_lever), "elevator3.png", {102, 120, 40, 15}},
    {MEMBER(item_scope_himo), "elevator4.jpg", {377, 33, 87.5, 142}},
};

// The rest are in img/.
constexpr Picture endingPictures[] = {
    {MEMBER(normal_end), "scene/normal_end.jpg", fullScreen},
    {MEMBER(end_logo), "UI/logo_normalend.png", {190, 200, 280, 70}},
    {MEMBER(badend_logo), "UI/logo_badend.png", {240, 180, 320, 80}},
    {MEMBER(normal_bun_back), "itemPanel/focus_item_back_300200.png", centred({W / 2, H / 2 - 50}, 330, 170)},
};

// These lie over the rooms and the endings but under the comment bar, the item panel and the
// books, which therefore stay visible in front of them.
constexpr Picture lowerCurtains[] = {
    {MEMBER(black_back), "scene/black01.jpg", fullScreen},
    {MEMBER(black_waku), "title_black.png", fullScreen},
};

// A warp zooms into the left page, so a spread is anchored there.
constexpr Place spread{{172, H / 2 - 82}, {270, 180}, {0.25, 0.38}};

// The small book6 comes last because it lies on top of a spread. A spread is 270 wide with its
// anchor at 0.25, so it runs from x 104.5 to 374.5 with its middle at 239.5, and book6, from about
// 248.5 to 332, falls on the right page.
constexpr Picture bookPictures[] = {
    {MEMBER(book5), "item/item_book5.png", spread},
    {MEMBER(book7), "item/item_book7.png", spread},
    {MEMBER(book8), "item/item_book8.png", spread},
    {MEMBER(book9), "item/item_book12.png", spread},
    {MEMBER(book10), "item/item_book13.png", spread},
    {MEMBER(book11), "item/item_book14.png", spread},
    {MEMBER(book6), "item/item_book6.jpg", centred({290.3, 108.9}, 83.53125, 102.65625)},
};

// These cover the item panel and the books too, but not the menus. Here the plain black comes
// after the frame, the reverse of the lower pair, so an opaque black_back2 also hides black_waku2.
constexpr Picture upperCurtains[] = {
    {MEMBER(title_room_noise), "scene/title_room_noise.jpg", fullScreen},
    {MEMBER(title_room_book_noise), "scene/title_room_book_noise.jpg", fullScreen},
    {MEMBER(black_kaketeru), "scene/black_kaketeru1.png", fullScreen},
    {MEMBER(black_waku2), "title_black.png", fullScreen},
    {MEMBER(black_back2), "scene/black01.jpg", fullScreen},
};

#undef MEMBER

// Must stay below 55, the distance by which the upper bar is raised at rest: its lower edge is
// then at -5, and at 15 in a cut-scene.
constexpr double barHeight = 50;

// The scale is applied on top of the size, so the sparkle appears 30 wide, tilted by 30 degrees
// around the centre at (285, 64).
Node addSparkle(Node stage)
{
    const SpriteSequence kirakira{.frames = {1, 2, 3}, .time = 150ms, .loopCount = 1, .bounce = true};
    return stage.addSprite(spriteKirakira(), kirakira, centred({285, 64}, 50, 50))
        .setRotation(30)
        .setScale({0.6, 0.6});
}

} // namespace

SharedObjects::SharedObjects(Node stage, Resources& resources, const ScreenClass& screenClass)
    : screen(screenClass)
{
    // Adds the rows in table order, so a later row lies over an earlier one. Each picture starts
    // hidden, and its file name is taken relative to the folder.
    const auto addPictures = [&](const std::string& folder, std::span<const Picture> pictures) {
        for (const Picture& picture : pictures)
            this->*picture.member =
                stage.addPicture(folder + picture.file, picture.place).named(picture.name).hide();
    };
    // Overrides only the height given by the kind, so the emitter keeps its x and waits at
    // snowParkedY. It is not hidden: bringing it in is a matter of moving it.
    const auto addSnow = [&](const char* name, const EmitterKind& kind) {
        return addEmitter(stage, resources, kind).named(name).setY(snowParkedY).setAlpha(snowAlpha);
    };
    // As with the snow, x comes from the kind and y is replaced, here by steamStartY.
    const auto addSteam = [&](const char* name, const EmitterKind& kind) {
        return addEmitter(stage, resources, kind).named(name).setY(steamStartY);
    };
    // initEndingTexts gives these their words and styles.
    const auto addText = [&](const char* name, Vec2 at, Vec2 pivot) {
        return stage.addText("", {}, at, pivot).named(name).hide();
    };
    const auto addGroup = [&](const char* name) { return stage.addGroup().named(name); };

    // Created before the room pictures, so these flakes and the three kinds of steam appear behind
    // them.
    snow = addSnow("snow", emitter::snow);
    snow2 = addSnow("snow2", emitter::snow2);
    draught = addSnow("draught", emitter::draught);
    steam = addSteam("steam", emitter::steam);
    steam3 = addSteam("steam3", emitter::steam3);
    steam4 = addSteam("steam4", emitter::steam4);
    addPictures("img/scene/", roomPictures);
    spriteObj = addSparkle(stage).named("spriteObj").hide();

    addPictures("img/", endingPictures);
    // Anchored on the right, so that words of any length end at x 460 and grow to the left.
    back_to_title_text2 = addText("back_to_title_text2", {460, 40}, anchor::right);
    back_to_before_text2 = addText("back_to_before_text2", {460, 90}, anchor::right);
    normal_text = addText("normal_text", {240, 90}, anchor::centre);
    back_to_title_text = addText("back_to_title_text", {150, 165}, anchor::centre);
    back_to_before_text = addText("back_to_before_text", {320, 165}, anchor::centre);
    // The same kind as snow, added a second time because this one has to fall in front of the
    // ending pictures, while the first lies beneath the rooms.
    snow_normal = addSnow("snow_normal", emitter::snow);

    addPictures("img/", lowerCurtains);
    onSceneGrp = addGroup("onSceneGrp").hide();
    // Both bars start outside the screen, in the places that parkBars() restores.
    black_ue = stage.addRect({0, ScreenClass::black_ue_y_default, W, barHeight}).named("black_ue");
    black_sita = stage.addRect({0, ScreenClass::black_sita_y_off, W, barHeight}).named("black_sita");
    itemPanelGrp = addGroup("itemPanelGrp").hide();
    addPictures("img/", bookPictures);
    // Lies over the books but under the upper curtains, and is out of sight through its alpha, not
    // its place.
    noise = addEmitter(stage, resources, emitter::noise).named("noise").hide();
    addPictures("img/", upperCurtains);

    subButtonGrp = addGroup("subButtonGrp").hide();
    generalMenuBtn = addGroup("generalMenuBtn").hide();
    // This panel and the next are kept out of sight by their place, one and two screen heights up,
    // so they are shown by moving them and not by raising their alpha.
    generalMenuPanelGrp = addGroup("generalMenuPanelGrp").setY(-H);
    HintRewardGrp = addGroup("HintRewardGrp").setY(-2 * H);
    onPanelGrp = addGroup("onPanelGrp").hide();
    // Unlike the other steam, this one rises in front of everything up to the item presentation in
    // onPanelGrp.
    steam2 = addSteam("steam2", emitter::steam2);
    // Covers all that was added before it. The spinner follows so that it can be seen on the
    // black.
    blackRect = stage.addRect(fullScreen).named("blackRect").hide().swallowTouches();
    spinnerGrp = addGroup("spinnerGrp").hide();
    // Has to stay the last node, since the mask must cover whatever any other node draws beyond
    // the content area.
    pillarGrp = addGroup("pillarGrp");
}

// Takes both bars off the screen. The members are handles, so a const method can move the nodes.
void SharedObjects::parkBars() const
{
    black_ue.setY(ScreenClass::black_ue_y_default);
    black_sita.setY(ScreenClass::black_sita_y_off);
}

// The arrangement for play: the upper bar is away, as in parkBars(), but the lower one stands at
// the height chosen for this screen, 275 on a normal and 270 on a compact one.
void SharedObjects::restBars() const
{
    black_ue.setY(ScreenClass::black_ue_y_default);
    black_sita.setY(screen.black_sita_y_default);
}

} // namespace tesk
