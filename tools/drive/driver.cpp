/*
 * Plays the game on a virtual clock, which here moves forward only in `wait`; `settle` and
 * `select` pass time through it. Input ends up as finger phases given to the engine: `touch` turns
 * a target's name into a point and taps it, and `select` works the item bar by such touches.
 * Opened URLs and rendered sound pile up in the driver until `forgetEvents` and `takeHeard` empty
 * them. The start event is sent once the game is built, and the exit event while it still exists.
 */
#include "drive/driver.h"

#include "desktop/sound/speaker.h"
#include "drive/outlines.h"
#include "game/inventory/item_panel.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace tesk {
namespace {

constexpr Ms settleLimit = 60s;

// URLs are recorded instead of opened. The lambda keeps a reference, so the vector must outlive
// the system that holds it.
DesktopDevice::System pretendSystem(std::vector<std::string>& urls)
{
    return {.hasNetwork = [] { return true; },
            .browse =
                [&urls](const std::string& url) {
                    urls.push_back(url);
                    return true;
                },
            .keepAwake = [] {}};
}

long framesIn(Ms time)
{
    return time.count() * Speaker::loopbackRate / 1000;
}

} // namespace

// Members are built in the header's order, which matters: `desktop_` takes the speaker's pointer
// and a reference to `urls_`, and `game_` takes parts of `desktop_`. Moving a declaration could
// hand over something not yet built.
Driver::Driver(const Options& options, Hearing hearing)
    : size_(options.size.value_or(Options::usualSize)),
      speaker_(hearing == Hearing::on ? Speaker::openLoopback() : nullptr),
      desktop_(options, {speaker_.get(), pretendSystem(urls_)}),
      game_(desktop_.engine, desktop_.platform, options.debug)
{
    desktop_.engine.systemEvent(SystemEventType::start);
}

// With no suspend before it, so a script that wants the game saved says so.
Driver::~Driver()
{
    desktop_.engine.systemEvent(SystemEventType::exit);
}

void Driver::finger(TouchPhase phase, Vec2 at)
{
    desktop_.engine.touch({phase, at});
}

// No time passes between the two phases.
void Driver::tap(Vec2 at)
{
    finger(TouchPhase::began, at);
    finger(TouchPhase::ended, at);
}

void Driver::touch(const std::string& target)
{
    if (const auto at = desktop_.engine.stage.pointOnTop(target))
        return tap(*at);
    std::string others;
    for (const Stage::Target& other : desktop_.engine.stage.targets())
        others += " " + other.name;
    throw std::runtime_error(fmt::format("no such target in reach in \"{}\", only:{}",
                                         desktop_.engine.scenes.current(),
                                         others.empty() ? " none" : others));
}

void Driver::select(int number)
{
    // An item already selected needs no touch, and no time passes.
    if (state("/selected") == number)
        return;
    const auto held = state("/record/content/item").get<std::vector<int>>();
    if (std::ranges::find(held, number) == held.end())
        throw std::runtime_error("that item is not held");

    const std::string icon = ItemPanel::iconPrefix + std::to_string(number);
    const auto canReach = [this](const auto& isWanted) {
        return std::ranges::any_of(desktop_.engine.stage.targets(), isWanted, &Stage::Target::name);
    };
    const auto isAnyIcon = [](const std::string& name) { return name.starts_with(ItemPanel::iconPrefix); };
    const auto isTheIcon = [&icon](const std::string& name) { return name == icon; };
    const auto press = [this](const char* button) {
        touch(button);
        wait(ItemPanel::moveSpeed);
    };

    wait(ItemPanel::moveSpeed); // the bar ignores taps while it slides, as it does after a change of scene
    // No icon in reach is taken to mean that the bar is closed.
    if (!canReach(isAnyIcon))
        press("showItemBtn");
    // Turns the bar until the icon is in reach, with at most one press for each held item. If it
    // never appears, the `touch` below throws and lists what is in reach.
    for (std::size_t tries = 0; tries < held.size() && !canReach(isTheIcon); ++tries)
        press("switchLineBtn");
    touch(icon);
}

void Driver::wait(Ms time)
{
    Scheduler& clock = desktop_.engine.clock;
    const Ms end = clock.now() + time;
    while (speaker_ && clock.now() < end) {
        // Stops at whichever comes first: the end, the mixer's next need or the clock's next
        // event. A missing time counts as the end.
        const Ms next = std::min({end, desktop_.mixer.update().value_or(end), clock.nextDue().value_or(end)});
        // Sound is rendered up to an event before the clock reaches it. Subtracting two positions
        // keeps rounding from adding up: at a rate of 44100, ten steps of 1 ms give 441 frames in
        // all, where ten separate roundings would give 440.
        speaker_->render(framesIn(next) - framesIn(clock.now()), heard_);
        clock.advanceTo(next);
    }
    // Without a speaker this is the whole wait, in one step.
    clock.advanceTo(end);
}

void Driver::settle()
{
    const Scheduler& clock = desktop_.engine.clock;
    const Ms deadline = clock.now() + settleLimit;
    while (!isInputFree()) {
        if (clock.now() >= deadline)
            throw std::runtime_error(fmt::format("input is still blocked after {} ms", settleLimit.count()));
        // Goes from one due event to the next, never past the deadline. With nothing due it jumps
        // to the deadline, where input is checked once more before the throw.
        wait(std::min(clock.nextDue().value_or(deadline), deadline) - clock.now());
    }
}

void Driver::answerAlert(int button)
{
    const Alert* alert = desktop_.dialogs.current();
    if (!alert)
        throw std::runtime_error("no alert is shown");
    // Buttons count from 1, and the number is passed on unchanged.
    if (button < 1 || button > int(alert->buttons.size()))
        throw std::runtime_error(fmt::format("the alert has buttons 1 to {}", alert->buttons.size()));
    desktop_.dialogs.answer(button);
}

Image Driver::shot(bool withOutlines)
{
    DisplayList list = desktop_.engine.nextFrame().items;
    if (withOutlines)
        addOutlines(list, desktop_.engine.stage, desktop_.typesetter);
    if (!camera_)
        camera_.emplace(desktop_, size_);
    return camera_->shoot(list);
}

void Driver::forgetEvents()
{
    game_.forgetSounds();
    urls_.clear();
}

// Leaves the buffer empty. With hearing off the result is always empty, as only `wait` with a
// speaker fills it.
std::vector<float> Driver::takeHeard()
{
    return std::exchange(heard_, {});
}

} // namespace tesk
