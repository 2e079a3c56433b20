// The round cross that closes a window.
#pragma once

#include "engine/widgets.h"

namespace tesk {

inline Node addCloseButton(Node parent, const std::string& id, Vec2 centre, double side, Action onRelease)
{
    return addButton(parent,
                     ImageButton{id, "img/UI/btn_remove_002_4848.png", "img/UI/btn_remove_002_over_4848.png",
                                 centred(centre, side, side), released(std::move(onRelease))});
}

} // namespace tesk
