/*
 * Writes each command to the script and flushes it before the sandbox runs it, so a crash leaves a
 * script that ends with the command at fault. Taps, touches and waits all come down to run.
 */
#include "session.h"

#include "game/inventory/item_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include <unistd.h>

namespace tesk::monkey {

Session::Session(const GameSetup& setup, std::FILE* script) : script_(script)
{
    // ftruncate does not move the file position, so without the rewind the header could land
    // behind a gap of zero bytes.
    std::rewind(script_);
    if (ftruncate(fileno(script_), 0) != 0)
        throw std::runtime_error("cannot start a new script");
    record(setup.header());
    sandbox_.launch(setup);
}

void Session::record(const std::string& lines)
{
    fmt::print(script_, "{}", lines);
    std::fflush(script_); // the next command may be the process's last
}

void Session::run(const std::string& command)
{
    record(command + "\n");
    sandbox_.run(command);
}

void Session::tap(Vec2 at, const std::string& what)
{
    // The note after # is for the reader; a replay taps the same point, wherever the target is by
    // then.
    run(fmt::format("tap {} {} # {} in {}", at.x, at.y, what, scene()));
}

bool Session::touch(const std::string& target)
{
    const auto at = stage().pointOnTop(target);
    if (at)
        tap(*at, target);
    return at.has_value();
}

void Session::wait(Ms time)
{
    run(fmt::format("wait {}", time.count()));
}

Ms Session::waitForNextStep(Ms longest)
{
    const Scheduler& clock = driver().desktop().engine.clock;
    // With the clock at 200 ms and a step due at 250 ms this is 50 ms. With nothing due, longest
    // decides.
    const Ms time = std::min(clock.nextDue().value_or(Ms::max()) - clock.now(), longest);
    wait(time);
    return time;
}

bool Session::reachIcon(int item)
{
    if (std::ranges::count(heldItems(), item) == 0)
        return false;
    constexpr int mostPresses = 8; // one to open the bar, and one for each line that it can have
    for (int presses = 0; presses < mostPresses; ++presses) {
        if (canReach(iconOf(item)))
            return true;
        wait(ItemPanel::moveSpeed);
        // Looks again, since a line may have been moving a moment ago. The lines are turned if
        // they can be, and only otherwise is the bar opened; with neither button in reach, the
        // search ends.
        if (canReach(iconOf(item)) || !(touch("switchLineBtn") || touch("showItemBtn")))
            break;
        wait(ItemPanel::moveSpeed);
    }
    return canReach(iconOf(item));
}

std::string iconOf(int item)
{
    return ItemPanel::iconPrefix + std::to_string(item);
}

} // namespace tesk::monkey
