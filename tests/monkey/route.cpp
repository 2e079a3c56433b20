#include "route.h"

#include "support/sandbox.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tesk::monkey {

Route recordRoute(const std::string& scriptPath)
{
    Sandbox sandbox;
    Driver& driver = sandbox.launch();
    Route route;
    std::ifstream script(scriptPath);
    for (std::string line; std::getline(script, line);) {
        if (line.empty() || line.starts_with('#') || line.starts_with("expect"))
            continue;
        route.push_back(
            {line, driver.desktop().engine.scenes.current(), driver.state("/record/content").dump()});
        driver.run(line);
    }
    if (route.empty())
        throw std::runtime_error("cannot read " + scriptPath);
    return route;
}

} // namespace tesk::monkey
