// Tesk in a window.

#include "desktop/run_main.h"
#include "desktop/system/host.h"
#include "desktop/window.h"
#include "game/start/game.h"

#include <ctime>

namespace tesk {
namespace {

// Runs one session from the arguments to the closing of the window. When the parser returns no
// options, it ends before a window is opened.
void play(const std::vector<std::string>& arguments)
{
    const Options defaults{.dataDir = host::userDataFolder(),
                           .locale = host::userLocale(),
                           .seed = std::uint64_t(std::time(nullptr))};
    const auto options = parseOptions(Program::game, arguments, defaults);
    if (!options)
        return;

    Window window(*options);
    // Built after the window, whose desktop supplies its engine and platform, and so destroyed
    // before it.
    Game game(window.desktop().engine, window.desktop().platform, options->debug);
    window.run();
}

} // namespace
} // namespace tesk

int main(int argc, char** argv)
{
    return tesk::runMain(argc, argv, tesk::play);
}
