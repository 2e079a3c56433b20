/*
 * Plays a script line by line in a sandbox of its own, and notes the scene and the record's
 * content before each command. The launch takes its setup from the script's header.
 */
#include "route.h"

#include "engine/log.h"
#include "support/sandbox.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace tesk::monkey {

Route recordRoute(const std::string& scriptPath)
{
    std::ifstream file(scriptPath);
    const std::string script{std::istreambuf_iterator<char>(file), {}};
    Sandbox sandbox;
    sandbox.launch(GameSetup::fromHeader(script));
    Route route;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#') || line.starts_with("expect"))
            continue;
        Driver& driver = sandbox.driver();
        // Pushed before the command runs, so a command that throws is still the last step of the
        // route.
        route.push_back(
            {line, driver.desktop().engine.scenes.current(), driver.state("/record/content").dump()});
        // A game that goes astray ends the route; the playthrough's own test tells why.
        try {
            sandbox.run(line);
        } catch (const std::exception& error) {
            log("the route of {} ends at \"{}\": {}", scriptPath, line, error.what());
            break;
        }
    }
    // A file that does not open reads as an empty script, which leaves no steps.
    if (route.empty())
        throw std::runtime_error("cannot read " + scriptPath);
    return route;
}

} // namespace tesk::monkey
