// What every program's main does: collects the arguments, and turns an exception into one clear line.
#pragma once

#include "engine/log.h"

#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace tesk {

inline int runMain(int argc, char** argv, void (*program)(const std::vector<std::string>& arguments))
{
    try {
        program({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log("{}: {}", argv[0], error.what());
        return EXIT_FAILURE;
    }
}

} // namespace tesk
