// The command line, which is the same for the game and for tesk-drive.
#pragma once

#include "engine/platform/device.h"

#include <cstdint>
#include <optional>

namespace tesk {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize, PixelSize) = default;
};

enum class AdvertMode { none, sample };

struct Options {
    static constexpr PixelSize usualSize{1440, 960};

    std::string dataDir{};
    std::optional<PixelSize> size{};
    std::string locale = "en_US";
    PlatformName platform = PlatformName::desktop;
    std::string model = "desktop";
    bool simulator = false;
    bool offline = false;
    AdvertMode adverts = AdvertMode::none;
    std::uint64_t seed = 1;
    std::vector<std::string> debug{}; // the developer tools to switch on
    std::string script{};             // tesk-drive only; empty for standard input
};

enum class Program { game, driver };

// Reads the arguments that follow the program's name on top of `defaults`. Gives nothing when it has
// printed the help instead, and throws std::runtime_error at a mistake.
std::optional<Options> parseOptions(Program program, std::vector<std::string> arguments,
                                    Options defaults = {});

} // namespace tesk
