#include "game/services/pubmesh_banner_show_enabled.h"

#include <cstdio>

namespace tesk::PubmeshBannerShowEnabled {

bool isEnabled(PlatformName platform, const std::string& model)
{
    if (platform != PlatformName::ios)
        return true;
    int major = 0, minor = 0;
    if (std::sscanf(model.c_str(), "iPhone%4d,%4d", &major, &minor) != 2)
        return false;

    // The iPhones with a home button: the early generations less one model, and two later ones.
    constexpr int lastEarlyGeneration = 10;
    if (major == lastEarlyGeneration && (minor == 3 || minor == 6))
        return false;
    return major <= lastEarlyGeneration || (major == 12 && minor == 8) || (major == 14 && minor == 6);
}

} // namespace tesk::PubmeshBannerShowEnabled
