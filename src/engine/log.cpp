/*
 * Writes a line to standard error by length, needing no terminator.
 */
#include "engine/log.h"

#include <cstdio>

namespace tesk {

void logLine(std::string_view line)
{
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace tesk
