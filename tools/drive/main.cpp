// tesk-drive: plays the game from a script, without a window.

#include "desktop/run_main.h"
#include "desktop/system/temporary_folder.h"
#include "drive/driver.h"

#include <fstream>
#include <iostream>

namespace tesk {
namespace {

void drive(const std::vector<std::string>& arguments)
{
    const TemporaryFolder scratch; // never the player's own save, unless asked
    const auto options = parseOptions(Program::driver, arguments, {.dataDir = scratch.path()});
    if (!options)
        return;

    std::ifstream file(options->script);
    if (!options->script.empty() && !file)
        throw std::runtime_error("cannot read " + options->script);
    Driver(*options).runScript(options->script.empty() ? std::cin : file);
}

} // namespace
} // namespace tesk

int main(int argc, char** argv)
{
    return tesk::runMain(argc, argv, tesk::drive);
}
