// The privacy policy, as a scrolling text over the title.
#pragma once

#include "engine/node.h"
#include "game/front/front_needs.h"

namespace tesk {

// Returns the overlay's group, which its close button removes.
Node openPrivacyPolicy(Node view, const FrontNeeds& game);

} // namespace tesk
