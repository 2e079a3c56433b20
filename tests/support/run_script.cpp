// tesk-run-script: tesk-drive in a temporary data folder that is set up as the script's header says.

#include "desktop/run_main.h"
#include "support/sandbox.h"

#include <fstream>
#include <sstream>

namespace tesk {
namespace {

void runScript(const std::vector<std::string>& arguments)
{
    const std::ifstream file(arguments.empty() ? "/dev/stdin" : arguments.front());
    if (!file || arguments.size() > 1)
        throw std::runtime_error("expected one readable script");
    std::ostringstream script;
    script << file.rdbuf();
    Sandbox sandbox;
    sandbox.launch(GameSetup::fromHeader(script.str()));
    sandbox.run(script.str());
}

} // namespace
} // namespace tesk

int main(int argc, char** argv)
{
    return tesk::runMain(argc, argv, tesk::runScript);
}
