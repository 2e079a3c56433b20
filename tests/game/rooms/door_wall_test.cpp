#include "room_test.h"

namespace tesk {
namespace {

class DoorWallTest : public RoomTest {};

// Once the bar is off, the shut door shows that only its chain holds it, in the close-up and on wall A;
// barred, ajar or free of its chain, it does not.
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
    }
}

} // namespace
} // namespace tesk
