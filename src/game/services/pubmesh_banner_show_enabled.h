// Which devices show the banner: all but those on iOS where it would lie under the home indicator or
// outside the letterbox bar.
#pragma once

#include "engine/platform/device.h"

namespace tesk::PubmeshBannerShowEnabled {

// `model` is the hardware identifier, such as "iPhone10,4".
bool isEnabled(PlatformName platform, const std::string& model);

} // namespace tesk::PubmeshBannerShowEnabled
