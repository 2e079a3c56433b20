/*
 * Sends system events through the engine to a SystemEvent listener, and checks when it writes the
 * record and when it calls the function that stops the spinner.
 */
#include "game/services/system_event.h"

#include "engine/engine_fixture.h"
#include "game/fakes.h"
#include "game/record/saver.h"

namespace tesk {
namespace {

class SystemEvents : public EngineTest {
protected:
    std::string heardOnResume()
    {
        engine.systemEvent(SystemEventType::resume);
        // Empties the log as it is read, so each call reports its own resume only.
        return std::exchange(heard, "");
    }

    fake::Files files;
    fake::Phone phone;
    Saver saver{files, phone};
};

TEST_F(SystemEvents, OnlyASuspensionSaves)
{
    const SystemEvent listener(engine, PlatformName::ios, saver, note("stop"));
    saver.get().obtain(Item::match);
    engine.systemEvent(SystemEventType::exit);
    // The obtained item is not in the file yet: an exit writes nothing.
    EXPECT_EQ(files.read("data"), Record().toText());
    engine.systemEvent(SystemEventType::suspend);
    EXPECT_EQ(files.read("data"), saver.get().toText());
    EXPECT_EQ(heardOnResume(), "stop;");
}

TEST_F(SystemEvents, OnAndroidTheSpinnerOutlastsTheReturnFromAnAdvert)
{
    SystemEvent listener(engine, PlatformName::android, saver, note("stop"));
    EXPECT_EQ(heardOnResume(), "");
    EXPECT_EQ(heardOnResume(), "");
    // The flag costs one further resume: the first passes silently, and the second stops the
    // spinner.
    listener.isInterStitialShow = true;
    EXPECT_EQ(heardOnResume(), "");
    EXPECT_EQ(heardOnResume(), "stop;");
}

} // namespace
} // namespace tesk
