// The close-ups, where a script cannot look: tables of items, what is drawn and heard, and exact times.

#include "game/record/item.h"
#include "support/game_test.h"

#include <fmt/core.h>

#include <numeric>

namespace tesk {
namespace {

using Names = std::vector<std::string>;

// Starts a saved game with chosen items and works on their close-ups by script. Helpers leave no
// old sounds behind where a test is about to listen.
class InventoryTest : public GameTest {
protected:
    // Any other progress comes in through the save. The game is entered by way of the title's
    // continue button, so the record is read as it would be for a player.
    void playWith(const std::vector<int>& items, Json save = Json::object())
    {
        save["item"] = items;
        save["continue_scene"] = "scene.escape.main_b";
        launch({.save = save.dump()});
        run("settle \n touch continue \n settle");
    }

    // A touch on an icon not yet selected just selects it, hence the select first; the touch then
    // opens the close-up. The sounds of opening are dropped.
    void open(int item)
    {
        run(fmt::format("select {0} \n touch icon{0}", item));
        takeSounds();
    }

    bool showsItem(const std::string& name) { return shows("img/item/item_" + name); }

    // Searches the direct children of the root by id. The name must exist there, as the result of
    // the search is used unchecked.
    Node shared(const std::string& name)
    {
        const auto objects = driver().desktop().engine.stage.root().children();
        return *std::ranges::find(objects, name, &Node::id);
    }

    // A book_key of 2 gives a book that opens at a touch, without the lock; page1 tells whether
    // the first page is already in it.
    void openBook(const std::vector<int>& items, int page1)
    {
        playWith(items, {{"book_key", 2}, {"book_page1", page1}});
        open(30);
        run("touch book");
    }

    // Taps a slot of the book, and checks when the warp sounds and when it arrives.
    void expectWarp(const std::string& slot, const char* sound, int soundMs, const char* scene, int sceneMs)
    {
        takeSounds();
        const int start = state("/ms");
        // Stops one millisecond before the arrival, so that the single millisecond waited below
        // must bring the new scene.
        run(fmt::format("touch {} \n wait {}", slot, sceneMs - 1));
        // The warp must be the latest sound, and its time is measured from the tap.
        EXPECT_EQ(state("/sounds").back(), (Json{{"name", sound}, {"ms", start + soundMs}}));
        EXPECT_EQ(state("/scene"), "scene.escape.main_b");
        EXPECT_FALSE(canTouch("itemBackdrop"));
        EXPECT_FALSE(shows("img/UI/item_btn1.png"));
        EXPECT_TRUE(shows("img/UI/arrowLeft.png")) << "the room takes its arrows away as it is left";
        EXPECT_FALSE(shows("img/itemPanel/peke_w_5050.png"));

        run("wait 1");
        EXPECT_EQ(state("/scene"), scene);
        EXPECT_EQ(state("/focus"), 0);
        EXPECT_FALSE(shows("img/UI/arrowLeft.png"));
    }
};

TEST_F(InventoryTest, EveryItemHasItsIconAndItsCloseUp)
{
    // These three close-ups are puzzles made of their own pictures, so itemPicture does not apply
    // to them.
    const std::map<int, std::string> puzzles{{20, "rimokon.png"}, {28, "tubebox.png"}, {30, "book10.png"}};
    std::vector<int> all(itemCount);
    std::iota(all.begin(), all.end(), 1);
    playWith(all);
    for (const int number : all) {
        const Item item = *itemNumbered(number);
        open(number);
        EXPECT_EQ(state("/focus"), number);
        EXPECT_TRUE(shows(itemIcon(item))) << number;
        EXPECT_TRUE(puzzles.contains(number) ? showsItem(puzzles.at(number)) : shows(itemPicture(item)))
            << number;
        // The steam is told by its place: it lies below the top edge for the can of hot water and
        // for no other item.
        EXPECT_EQ(shared("steam2").y() > 0, item == Item::can_hotwater) << number;
    }
}

TEST_F(InventoryTest, PartnersCombineEitherWayInThePlaceOfTheOneOnShow)
{
    const struct {
        int shown, selected, result;
        const char* sound;
    } cases[] = {{8, 25, 26, "driver_gattai_sound"},
                 {25, 8, 26, "driver_gattai_sound"},
                 {9, 15, 18, "himo_hari_sound"},
                 {15, 9, 18, "himo_hari_sound"},
                 {35, 42, 33, "switch1"},
                 {42, 35, 33, "switch1"}};
    for (const auto& [shown, selected, result, sound] : cases) {
        SCOPED_TRACE(shown);
        playWith({selected, 1, shown, 2});
        open(shown);
        // Neither the item itself nor a stranger, item 1, combines with the one on show, so the
        // bar keeps its four items.
        run("touch closeUp \n select 1 \n touch closeUp");
        EXPECT_EQ(state("/record/content/item"), (Json{selected, 1, shown, 2}));

        driver().select(selected);
        takeSounds();
        run("touch closeUp");
        // The result takes the place of the item on show and the selected one goes: with 8 shown
        // and 25 selected, 25, 1, 8, 2 becomes 1, 26, 2.
        EXPECT_EQ(state("/record/content/item"), (Json{1, result, 2}));
        EXPECT_EQ(state("/selected"), result);
        EXPECT_EQ(state("/focus"), result);
        EXPECT_TRUE(shows(itemPicture(*itemNumbered(result))));
        EXPECT_EQ(takeSounds(), Names{sound});
        // Joining the driver raises its own flag as well; the other pairs must leave it at 0.
        EXPECT_EQ(state("/record/content/item_driver"), result == 26 ? 1 : 0);
    }
}

TEST_F(InventoryTest, OnlyTheFoldedNoteRemembersItsSecondPicture)
{
    const std::map<int, std::string> seconds{{3, "can1.png"},         {5, "match1.png"},
                                             {29, "kusya_memo1.png"}, {35, "nankin1.png"},
                                             {37, "last_paper1.png"}, {40, "iron_plate2.png"}};
    playWith({3, 5, 29, 35, 37, 40});
    for (const auto& [item, second] : seconds) {
        SCOPED_TRACE(item);
        open(item);
        run("touch closeUp \n wait 150");
        EXPECT_TRUE(showsItem(second));
        EXPECT_FALSE(shows(itemPicture(*itemNumbered(item))));
        run("touch hideItemBtn");
        // Opening an item again brings back its first picture, except for item 37.
        open(item);
        EXPECT_EQ(showsItem(second), item == 37);
    }
}

TEST_F(InventoryTest, ARemarkMadeAgainWhileItFadesGetsItsFullTime)
{
    playWith({4});
    open(4);
    const auto quiet = texts();
    // The second touch comes 1700 ms after the first, and the remark must still be there another
    // 1700 ms later. It is gone after 100 more, so its time starts anew and does not add up.
    run("touch closeUp \n wait 1700 \n touch closeUp \n wait 1700");
    EXPECT_EQ(texts().size(), quiet.size() + 1);
    run("wait 100");
    EXPECT_EQ(texts(), quiet);
}

TEST_F(InventoryTest, AChangeToTheBarDuringALineSwitchLeavesItUsable)
{
    playWith({9, 15, 1, 2, 3, 4, 5, 6, 7});
    open(9);
    // Items 9 and 15 combine 50 ms into the line switch. Nine items become eight, so the switch
    // button goes while its own movement is still running.
    run("select 15 \n touch switchLineBtn \n wait 50 \n touch closeUp");
    EXPECT_FALSE(canTouch("switchLineBtn")) << "eight items fit one line";
    run("wait 500 \n touch icon7");
    EXPECT_EQ(state("/selected"), 7);
}

TEST_F(InventoryTest, TheBarOpenedWhileItsButtonClosesItStaysOpenAndTheButtonWaits)
{
    launch({.save = R"({"item": [11], "ue_c_hole": 1, "continue_scene": "scene.escape.ue_c_hole"})"});
    run("settle \n touch continue \n settle \n touch showItemBtn \n wait 200");
    takeSounds();
    // The first tap starts to close the bar, and taking the iron bar 100 ms later opens it again.
    // The tap 150 ms after that makes no sound and closes nothing; 50 ms later the button works
    // again.
    run("touch showItemBtn \n wait 100 \n touch bar \n wait 150 \n touch showItemBtn");
    EXPECT_EQ(takeSounds(), (Names{"itempanel_sound", "ironbar_sasu_sound"})) << "the last tap waits";
    run("wait 50");
    EXPECT_TRUE(canTouch("icon27"));
    run("touch showItemBtn \n wait 200");
    EXPECT_FALSE(canTouch("icon27"));
}

TEST_F(InventoryTest, AStepThatOutlivesItsCloseUpChangesNothingInTheNext)
{
    // Each row starts a delayed step, leaves the close-up at once, and opens the same item or
    // another in its place.
    const struct {
        int item;
        const char* taps;
        int next;
    } cases[] = {{30, "touch bookLock \n touch dial1Forward", 1},
                 {30, "touch bookLock \n touch dial1Forward", 30},
                 {28, "touch lever", 28},
                 {20, "touch power", 20}};
    for (const auto& [item, taps, next] : cases) {
        SCOPED_TRACE(taps);
        playWith({1, 20, 28, 30}, {{"takara_angou_num", {18, 14, 15, 23, 1, 1}}});
        open(item);
        run(fmt::format("{0} \n touch hideItemBtn \n touch icon{1} \n touch icon{1}", taps, next));
        if (next == 30)
            run("touch book \n touch book");
        takeSounds();
        // Pictures, targets and texts are noted before the old step can end. After 1500 ms all
        // must be the same, with no sound made.
        const auto before = std::tuple(state("/pictures"), state("/targets"), texts());
        run("wait 1500");
        EXPECT_EQ(std::tuple(state("/pictures"), state("/targets"), texts()), before);
        EXPECT_EQ(takeSounds(), Names{});
    }
}

TEST_F(InventoryTest, TheFirstPageLeadsToTheInterludeAndDoesSoAgainLater)
{
    openBook({30, 41}, 0);
    EXPECT_FALSE(canTouch("page2Slot"));
    run("select 41");
    // Putting the page in takes 1500 ms before the warp starts. A later visit, with the page in
    // place, starts at once and arrives after 4800 - 1500 = 3300 ms.
    expectWarp("page1Slot", "warp", 1500, "scene.escape.title_room", 4800);
    EXPECT_EQ(state("/record/content/item"), Json::array({30}));
    EXPECT_EQ(state("/record/content/book_page1"), 1);
    EXPECT_EQ(shared("book7").scale(), (Vec2{1, 1}));

    openBook({30}, 1);
    // Turning there and back, and touching the second slot without its page, must start nothing
    // that blocks the game.
    run("touch nextPage \n touch previousPage \n touch page2Slot \n expect /blocked false");
    EXPECT_TRUE(showsItem("book7.png"));
    expectWarp("page1Slot", "warp", 0, "scene.escape.title_room", 3300);
}

TEST_F(InventoryTest, TheSecondPageLeadsHomeFromEitherSlotAndItsSpreadIsPutBack)
{
    const std::tuple<const char*, int, int> cases[] = {{"page1Slot", 4500, 11500},
                                                       {"page2Slot", 3700, 12400}};
    for (const auto& [slot, soundMs, sceneMs] : cases) {
        openBook({30, 44}, 1);
        // The place is noted before the warp and compared after it, as the nodes outlive the scene
        // and the book would otherwise open out of place.
        const Rect place = shared("book8").contentBounds();
        run("select 44");
        expectWarp(slot, "warp2", soundMs, "scene.escape.true_end", sceneMs);
        EXPECT_EQ(shared("book8").contentBounds(), place);
        EXPECT_FALSE(showsItem("book17.jpg"));
    }
}

} // namespace
} // namespace tesk
