#include "room_test.h"

namespace tesk {
namespace {

class DoorWallTest : public RoomTest {};

// Once the bar is off, the shut door shows that only its chain holds it, in the close-up and on wall A;
// barred, ajar or free of its chain, it does not. The chain's own close-up agrees.
TEST_F(DoorWallTest, TheShutDoorShowsItsCrackOnlyWhileTheChainAloneHoldsIt)
{
    const struct {
        const char* state;
        Json flags;
        bool held;
    } cases[] = {
        {"barred", {{"door_drop_padlock", 1}}, false},
        {"on its chain", {{"door_drop_padlock", 2}}, true},
        {"bar taken", {{"door_drop_padlock", 2}, {"item_ironbar", 1}}, true},
        {"chain off", {{"door_drop_padlock", 2}, {"main_a_door_key", 1}}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.state);
        resumeIn(Scene::_main, each.flags);
        EXPECT_EQ(shows("img/scene/main_a9.jpg"), each.held);
        EXPECT_EQ(shows("img/scene/main_a7.jpg"), !each.flags.contains("main_a_door_key") && !each.held);
        run("touch door \n settle");
        EXPECT_EQ(shows("img/scene/main_a_door13.jpg"), each.held);
        EXPECT_EQ(shows("img/scene/main_a_door5.jpg"), !each.flags.contains("main_a_door_key") && !each.held);
        if (each.held) {
            run("touch door \n settle");
            EXPECT_FALSE(shows("img/scene/main_a_door13.jpg"));
            EXPECT_TRUE(shows("img/scene/main_a_door9.png"));
        }
        if (each.flags.contains("main_a_door_key"))
            continue;
        // Zoomed in on its chain, the door stands as it did, and it still does when the chain has parted.
        Json withTheKey = each.flags;
        withTheKey["item"] = Json::array({36});
        resumeIn(Scene::main_a_door, withTheKey);
        run("touch chain_lock \n settle");
        EXPECT_EQ(shows("img/scene/main_a_door_key6.jpg"), each.held);
        EXPECT_EQ(shows("img/scene/main_a_door_key.jpg"), !each.held);
        run("select 36 \n touch padlock \n wait 2600");
        const std::pair<const char*, const char*> frames[] = {
            {"img/scene/main_a_door_key1.jpg", "img/scene/main_a_door_key7.jpg"},
            {"img/scene/main_a_door_key4.jpg", "img/scene/main_a_door_key10.jpg"},
        };
        for (const auto& [barred, held] : frames) {
            EXPECT_EQ(shows(held), each.held);
            EXPECT_EQ(shows(barred), !each.held);
        }
    }
}

} // namespace
} // namespace tesk
