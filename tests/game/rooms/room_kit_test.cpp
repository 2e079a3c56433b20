/*
 * Plays room scenes through the game's own touches and checks what the rooms have in common:
 * leaving without traces, parked steam, remote locks, shaking pictures and timed cut scenes. Each
 * test resumes a save with chosen flags, sends script commands, and reads the outcome from the
 * driver's state or the stage. Time moves only as the tests wait, so durations are compared to the
 * exact millisecond. Several tests leave a scene while a step is still running, because its later
 * parts must not reach the next scene.
 */
#include "room_test.h"

#include <map>

namespace tesk {
namespace {

class RoomKitTest : public RoomTest {
protected:
    // Each shared picture or emitter that is on show.
    std::vector<std::string> sharedOnShow()
    {
        std::vector<std::string> names;
        // Only childless nodes directly under the root count; a node with children is passed over.
        // Being on the stage is not enough: a node that is fully transparent or parked off the
        // screen is not on show.
        for (const Node& node : driver().desktop().engine.stage.root().children())
            if (node.children().empty() && node.alpha() > 0 && node.contentBounds().overlaps(screenRect))
                names.push_back(node.id());
        return names;
    }
};

TEST_F(RoomKitTest, EverySceneOfPlayResumesAndLeavesNothingBehind)
{
    // The baseline is the title as it looks after a visit to a room, since the loop reaches it the
    // same way.
    resumeIn(Scene::main_b);
    leaveByTheMenu();
    run("wait 5000");
    const auto onTheTitle = sharedOnShow();

    // These flags switch on as much as possible, so that a scene has something to leave behind if
    // it fails to tidy up.
    const Json allLit = {{"light_switch1", 1},    {"light_switch2", 1}, {"light_switch6", 1},
                         {"light_switch7", 1},    {"husebox_on", 1},    {"main_d_stove", 2},
                         {"main_d_stove_can", 2}, {"sita_ice", 1},      {"door_drop_padlock", 2},
                         {"door_open_close", 1}};
    for (const Scene scene : roomScenes) {
        // No save names these, and they have no menu.
        if (std::ranges::count(std::array{Scene::bad_end, Scene::normal_end, Scene::true_end,
                                          Scene::title_room, Scene::title_room_book},
                               scene))
            continue;
        SCOPED_TRACE(sceneName(scene));
        // Not settling first lets the next line check the scene at the moment the title gives way,
        // before anything could lead on to another.
        resumeIn(scene, allLit, false);
        EXPECT_TRUE(isIn(scene));
        run("settle");
        leaveByTheMenu();
        // Long enough for delayed steps of the ended visit to come due, so that a late one shows
        // up in the checks below.
        run("wait 5000");
        EXPECT_TRUE(isIn(Scene::title));
        EXPECT_EQ(sharedOnShow(), onTheTitle);
        // The title must have the input free, and the room's buttons must be gone with the room.
        EXPECT_EQ(state("/blocked"), false);
        EXPECT_FALSE(canTouch("showItemBtn") || canTouch("arrowBottom"));
    }
}

TEST_F(RoomKitTest, SteamGoesThreeScreensUpWhenItsSceneIsDoneWithIt)
{
    // Finds an emitter by name among the root's children and gives its height and opacity. The
    // name has to exist, because the search result is used unchecked.
    const auto where = [&](const std::string& name) {
        const auto objects = driver().desktop().engine.stage.root().children();
        const Node emitter = *std::ranges::find(objects, name, &Node::id);
        return std::pair(emitter.y(), emitter.alpha());
    };
    // Three screens up comes to y = -960; the emitter is also made fully transparent.
    const std::pair parked{-960.0, 0.0};
    resumeIn(Scene::main_d, {{"main_d_stove", 2}, {"main_d_stove_can", 2}});
    // One emitter hands over to the next: the stove parks steam4 and brings steam, the can parks
    // steam and brings steam2, and taking the item parks steam2. Going back at the end must not
    // bring either of the last two out again.
    EXPECT_EQ(where("steam4"), std::pair(153.0, 1.0));
    run("touch stove");
    EXPECT_EQ(where("steam4"), parked);
    EXPECT_EQ(where("steam"), std::pair(30.0, 1.0));
    run("touch can");
    EXPECT_EQ(where("steam"), parked);
    EXPECT_EQ(where("steam2"), std::pair(95.0, 0.8));
    run("touch itemGet");
    EXPECT_EQ(where("steam2"), parked);
    run("touch arrowBottom");
    EXPECT_EQ(where("steam"), parked);
    EXPECT_EQ(where("steam2"), parked);
}

TEST_F(RoomKitTest, ARemoteLockWantsItsPatternThePowerAndTheBattery)
{
    // Each row gives the switches that must be on, what then can be touched, and how long the
    // opening holds the input.
    const struct {
        Scene scene;
        std::vector<int> switches;
        const char* prize;
        Ms opensIn;
    } boxes[] = {
        {Scene::main_a_wallbox, {5, 6, 8}, "fuse", 750ms},
        {Scene::main_c_picture, {2, 5, 8}, "paper", 650ms},
        {Scene::ue_a_wallbox, {1, 7}, "tube_box", 750ms},
        {Scene::ue_c_wall_iketa, {2, 3, 4, 8}, "page", 750ms},
    };
    for (const auto& box : boxes)
        for (const std::string flaw : {"", "rimokon_onoff", "rimokon_battery", "rimokon_switch6"}) {
            // Every box is tried four times: once with everything right, then with the power, the
            // battery or switch 6 wrong.
            SCOPED_TRACE(sceneName(box.scene) + " " + flaw);
            // The last three flags make particular boxes reachable; they are set for all rows to
            // keep the table simple.
            Json flags = {{"rimokon_onoff", 1},
                          {"rimokon_battery", 1},
                          {"picture_bolt1", 1},
                          {"picture_bolt2", 1},
                          {"nankinjou_tukeru", 1}};
            for (const int number : box.switches)
                flags["rimokon_switch" + std::to_string(number)] = 1;
            // Flips the flag between 0 and 1. For the first box, whose pattern is 5, 6, 8, this
            // takes switch 6 away; for the others it adds a 6 that does not belong. So both a
            // missing and a surplus switch must keep the box shut.
            if (!flaw.empty())
                flags[flaw] = 1 - flags.value(flaw, 0);
            resumeIn(box.scene, flags);
            // In this scene the picture has to be touched before the switch is tried.
            if (box.scene == Scene::main_c_picture)
                run("touch picture");

            run("touch switch");
            // Measured straight after the touch, with no settling in between, which would use up
            // the time. A refused try still holds the input, for 100 ms.
            EXPECT_EQ(timeUntilFree(), flaw.empty() ? box.opensIn : 100ms);
            ASSERT_EQ(canTouch(box.prize), flaw.empty());
            if (flaw.empty()) {
                run("touch close_box");
                // Shutting the box must put the prize out of reach again, not merely change the
                // picture.
                EXPECT_FALSE(canTouch(box.prize));
            }
        }
}

TEST_F(RoomKitTest, AJiggleLastsWhileTheFingerIsDownEvenIfItSlipsOff)
{
    resumeIn(Scene::main_c_husebox);
    run("down 200 150");
    EXPECT_TRUE(shows("img/scene/main_c_husebox1.jpg"));
    // The finger has not been lifted: moving it to 450, 250 is enough to take the picture away.
    run("move 450 250");
    EXPECT_FALSE(shows("img/scene/main_c_husebox1.jpg"));
}

TEST_F(RoomKitTest, TheShutterComesBackToRestAfterASecondTouch)
{
    resumeIn(Scene::main_c_ev_wall, {{"elevator", 1}});
    const Json atRest = state("/pictures");
    // The second touch comes while the shutter is still displaced. A motion that took that
    // position for its place of rest would end beside the true one, and the final comparison would
    // fail.
    run("touch shutter \n wait 170");
    EXPECT_NE(state("/pictures"), atRest);
    run("touch shutter \n wait 1000");
    EXPECT_EQ(state("/pictures"), atRest);
}

TEST_F(RoomKitTest, TheMatchOfAnEndedVisitShowsNoArrow)
{
    resumeIn(Scene::main_c_ev_hole, {{"elevator", 1}, {"item", {5}}});
    run("select 5 \n touch dark");
    // Leaves while the touch is still having its effect. The wait then gives its remaining steps
    // time to come due on the title, where the arrow has no place.
    leaveByTheMenu();
    run("wait 5000");
    EXPECT_FALSE(shows("img/UI/arrowBottom.png"));
}

TEST_F(RoomKitTest, AStepOfAnEndedVisitStillGivesItsItemButTouchesNothingElse)
{
    resumeIn(Scene::main_a_danro);
    run("touch fireplace \n wait 1000");
    // Taken elsewhere under the cover, halfway to the fireplace's gift.
    driver().desktop().engine.scenes.gotoScene(sceneName(Scene::main_b));
    // The fireplace's step lasts 2000 ms, as the cut scene table below has it. With the 1000 ms
    // already waited, this makes 2500, so the gift has come due inside the other scene.
    run("wait 1500");
    EXPECT_TRUE(isIn(Scene::main_b));
    // The item still reaches the record, so that moving on does not cost the player anything. The
    // cover, the comment and the item's picture belong to the ended visit and must not appear, and
    // the new scene's own controls must keep working.
    EXPECT_EQ(state("/record/content/item"), Json({1}));
    EXPECT_EQ(state("/blocked"), false);
    EXPECT_EQ(state("/comment"), nullptr);
    EXPECT_FALSE(canTouch("itemGet") || canTouch("arrowBottom"));
    EXPECT_TRUE(canTouch("arrowLeft") && canTouch("cabinet"));
}

TEST_F(RoomKitTest, CutScenesLandOnTheirMilliseconds)
{
    // One row is one tap and what follows from it. The flags matter as much as the scene: the
    // lever in ev_ue leads to ev_sita after 8050 ms, but with ue_c_hole set it leads to ev_naka
    // after 9850 ms.
    const struct {
        Scene from;
        Json flags;
        const char* target;
        // From the tap until the input is free again, including any uncovered time at the start.
        Ms length;
        Scene to;
        // When each named sound was last started, in milliseconds after the tap. Sounds not listed
        // here are not checked.
        std::map<std::string, int> lastHeard;
        int selected = 0;     // the item in hand at the tap
        Ms coveredFrom = 0ms; // until then the input stays free
    } cases[] = {
        {Scene::ev_sita,
         {{"husebox_on", 1}},
         "lever",
         8050ms,
         Scene::ev_ue,
         {{"elevator_sound2", 2250},
          {"elevator_stop_sound", 5350},
          {"ev_door1_sound", 6450},
          {"elevator_start_sound", 7350},
          {"ev_lever2_sound", 7550}}},
        {Scene::ev_ue,
         {{"husebox_on", 1}},
         "lever",
         8050ms,
         Scene::ev_sita,
         {{"elevator_start_sound", 7450}}},
        {Scene::ev_ue,
         {{"husebox_on", 1}, {"ue_c_hole", 1}},
         "lever",
         9850ms,
         Scene::ev_naka,
         {{"elevator_butukaru_sound2", 3250}, {"ev_door1_sound", 8250}, {"ev_lever2_sound", 9350}}},
        {Scene::ev_naka,
         {{"husebox_on", 1}},
         "lever",
         6850ms,
         Scene::ev_ue,
         {{"elevator_stop_sound", 4200}, {"ev_door1_sound", 5250}}},
        {Scene::main_c_ev_wall_handle,
         {{"main_c_crank_handle", 1}},
         "crank",
         6650ms,
         Scene::main_c_ev_wall_handle,
         {{"crank_handle_sound5", 500}}},
        {Scene::ue_c_wall_iketa,
         {{"ue_c_lever", 1}, {"nankinjou_tukeru", 1}},
         "lever",
         7100ms,
         Scene::ue_c_wall_iketa,
         {{"chain_sound2", 700}, {"chain_sound", 1000}, {"elevator_stop_sound", 6500}}},
        {Scene::main_d_hasigo,
         {{"stairs_lock", 1}, {"stairs_door_open", 1}},
         "ladder",
         1800ms,
         Scene::ue_d_door,
         {}},
        {Scene::ue_d_door,
         {{"stairs_lock", 1}, {"stairs_door_open", 1}},
         "hatch",
         1400ms,
         Scene::main_d_hasigo,
         {{"ladder_sound", 700}}},
        {Scene::main_a_door_drop_key,
         {{"box_switch1", 1}, {"box_switch4", 1}, {"box_switch5", 1}, {"box_switch7", 1}, {"box_switch9", 1}},
         "shackle",
         2600ms,
         Scene::main_a_door_drop,
         {{"padrock2_sound", 0}, {"key_toru_sound2", 750}},
         0,
         50ms},
        {Scene::main_a_door_drop,
         {{"door_drop_padlock", 1}},
         "bar",
         1800ms,
         Scene::main_a_door_drop,
         {{"drop_sound", 0}}},
        {Scene::main_a_door_key,
         {{"item", {36}}, {"door_drop_padlock", 2}},
         "padlock",
         3950ms,
         Scene::main_a_door,
         {{"keysasu_sound", 0}, {"key_toru_sound", 1100}, {"chain_sound3", 1500}, {"drop_tyotto", 1500}},
         36},
        {Scene::main_a_door_key_tyotto,
         {{"item", {36}}, {"door_drop_padlock", 2}, {"door_open_close", 1}},
         "padlock",
         3450ms,
         Scene::main_a_door,
         {{"keysasu_sound", 0}, {"key_toru_sound", 650}, {"chain_sound3", 1500}},
         36},
        {Scene::main_a_door_sita_ice,
         {{"item", {32}}},
         "ice",
         1600ms,
         Scene::main_a_door_sita_ice,
         {{"hotwater_sosogu_sound", 0}},
         32},
        {Scene::main_a_danro, {}, "fireplace", 2000ms, Scene::main_a_danro, {{"item_get_sound", 2000}}},
        {Scene::main_b_knife,
         {{"item", {7}}},
         "knife",
         2200ms,
         Scene::main_b_knife,
         {{"knife_sound3", 150}, {"knife_sound2", 300}, {"item_get_sound", 2200}},
         7},
        {Scene::main_b_vise,
         {{"vise_driver_saki", 1}},
         "jaws",
         3910ms,
         Scene::main_b_vise,
         {{"vise", 700}, {"hari_drop", 2900}}},
        {Scene::main_c_husebox,
         {{"huse_num", 2}},
         "lever",
         1100ms,
         Scene::main_c_husebox,
         {{"metalbox_open", 0}, {"husebox_light_sound", 300}}},
        {Scene::main_c_husebox,
         {{"huse_num", 1}},
         "lever",
         700ms,
         Scene::main_c_husebox,
         {{"metalbox_open", 0}, {"ev_lever2_sound", 300}}},
        {Scene::main_c_picture_plate,
         {{"item", {34}}},
         "plate",
         2550ms,
         Scene::main_c_picture_plate,
         {{"brush_sound", 0}},
         34},
        {Scene::main_d_hasigo_ue_key,
         {{"item", {26}}},
         "screw",
         1150ms,
         Scene::main_d_hasigo_ue_key,
         {{"hinge_sound", 0}},
         26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(sceneName(c.from) + " to " + sceneName(c.to));
        resumeIn(c.from, c.flags);
        if (c.selected)
            run("select " + std::to_string(c.selected));
        // The clock is read before the touch, so a sound started by the tap itself is at 0.
        const int start = state("/ms");
        driver().touch(c.target);
        // While the input is still free, timeUntilFree would return 0 at once, so the uncovered
        // stretch is waited out first and added back below. For the shackle that is 50 + 2550 =
        // 2600 ms.
        if (c.coveredFrom > 0ms) {
            EXPECT_EQ(state("/blocked"), false);
            driver().wait(c.coveredFrom);
        }
        EXPECT_EQ(c.coveredFrom + timeUntilFree(), c.length);
        EXPECT_TRUE(isIn(c.to));

        // A sound that is played repeatedly overwrites its earlier entry, which leaves the last
        // start.
        std::map<std::string, int> lastHeard;
        for (const Json& sound : state("/sounds"))
            if (c.lastHeard.contains(sound["name"]))
                lastHeard[sound["name"]] = sound["ms"].get<int>() - start;
        // Comparing whole maps also catches a listed sound that was never played, as its key would
        // be missing.
        EXPECT_EQ(lastHeard, c.lastHeard);
    }
}

} // namespace
} // namespace tesk
