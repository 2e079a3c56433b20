/*
 * Checks the order in which a scene change calls its listeners and what becomes of the two views.
 * Two scenes, a and b, are registered with Witness listeners that write each event to the shared
 * `heard` string, and every test starts with a on show. Changes are requested inside
 * clock.deliver() or a timer callback, because the switch waits until that callback has returned.
 */
#include "engine_fixture.h"

namespace tesk {
namespace {

class SceneManagerTest : public EngineTest {
protected:
    // Notes each event with the scene that is current at that moment.
    struct Witness : SceneListener {
        Witness(SceneManagerTest& owner, std::string own) : test(owner), name(std::move(own)) {}
        void create(Node view) override
        {
            // The handle is kept so that a test can see whether the view is still alive. The rect
            // over the whole screen shows which scene a tap reaches.
            test.views[name] = view;
            view.addRect(screenRect).onRelease(test.note("touch " + name));
            report("create");
        }
        void show(ScenePhase phase) override { report(phase == ScenePhase::will ? "willShow" : "didShow"); }
        void hide(ScenePhase phase) override { report(phase == ScenePhase::will ? "willHide" : "didHide"); }
        void report(const std::string& event)
        {
            // Gives entries such as "a.willHide@a ", where the part after @ shows on which side of
            // the switch the event came.
            test.heard += name + "." + event + "@" + test.scenes.current() + " ";
        }

        SceneManagerTest& test;
        std::string name;
    };

    SceneManagerTest()
    {
        for (const char* name : {"a", "b"})
            scenes.add(name, std::make_unique<Witness>(*this, name));
        clock.deliver([&] { scenes.gotoScene("a"); });
        // Drops the events of the first change, so that tests see only their own.
        heard.clear();
    }

    SceneManager& scenes = engine.scenes;
    std::map<std::string, Node> views;
};

TEST_F(SceneManagerTest, ChangesInOrderOnceTheListenerHasReturned)
{
    clock.deliver([&] {
        scenes.gotoScene("b");
        heard += "asked ";
    });
    // The new view is created while a is still current; the switch falls between b.create and
    // b.willShow.
    EXPECT_EQ(heard, "asked a.willHide@a b.create@b b.willShow@b a.didHide@b b.didShow@b ");
    EXPECT_EQ(scenes.previous(), "a");
    EXPECT_FALSE(views["a"]);
}

TEST_F(SceneManagerTest, AnEffectKeepsTheOldViewAndHoldsTouchesOff)
{
    clock.deliver([&] { scenes.gotoScene("b", SceneEffect::crossFade, 300ms); });
    // The events up to b.willShow came with the request, so only those that wait for the effect's
    // end are compared.
    heard.clear();
    wait(150ms);
    tap(screenCentre);
    // Halfway through the 300ms the fade stands at 0.5. The tap just made must leave no trace in
    // `heard`.
    EXPECT_EQ(views["b"].alpha(), 0.5);
    EXPECT_TRUE(views["a"]);
    wait(150ms);
    tap(screenCentre);
    EXPECT_EQ(heard, "a.didHide@b b.didShow@b touch b;");
}

TEST_F(SceneManagerTest, AChangeDuringAnEffectFinishesTheEffectFirst)
{
    clock.deliver([&] { scenes.gotoScene("b", SceneEffect::fromTop, 300ms); });
    EXPECT_EQ(views["b"].y(), -H);
    heard.clear();
    clock.after(100ms, [&] { scenes.gotoScene("a"); });
    wait(1000ms);
    tap(screenCentre);
    // Both closing events of the first change come before b.willHide. Scene a is created anew
    // because its earlier view went when b took over.
    EXPECT_EQ(
        heard,
        "a.didHide@b b.didShow@b b.willHide@b a.create@a a.willShow@a b.didHide@a a.didShow@a touch a;");
}

} // namespace
} // namespace tesk
