#include "support/setup.h"

#include <sstream>

namespace tesk {
namespace {

std::string linesAfter(const std::string& prefix, const std::string& script)
{
    std::string joined;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(prefix))
            joined += line.substr(prefix.size()) + "\n";
    return joined;
}

} // namespace

GameSetup GameSetup::fromHeader(const std::string& script)
{
    return {.options = linesAfter("# options:", script),
            .save = linesAfter("# save:", script),
            .setting = linesAfter("# setting:", script)};
}

} // namespace tesk
