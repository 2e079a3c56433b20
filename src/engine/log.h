// Diagnostic lines, which go to standard error and never to the player.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace tesk {

void logLine(std::string_view line);

template <typename... Args>
void log(fmt::format_string<Args...> format, Args&&... args)
{
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace tesk
