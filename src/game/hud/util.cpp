#include "game/hud/util.h"

#include "game/hud/shared_objects.h"

#include <algorithm>

namespace tesk {

void Util::disableScreen(bool disabled)
{
    shared_.blackRect.setHitTestable(disabled);
}

bool Util::isScreenDisabled() const
{
    return shared_.blackRect.isHitTestable() || shared_.blackRect.alpha() > 0;
}

void Util::validateBlackOutScene(Scene arriving)
{
    constexpr Scene fall[] = {Scene::ue_c_fall1, Scene::ue_c_fall2, Scene::ue_c_fall2_hole,
                              Scene::ue_c_fall3};
    if (std::ranges::count(fall, arriving) > 0)
        return;
    if (blackOutTween)
        blackOutTween->cancel();
    blackOutTween.reset();
    shared_.black_back2.hide();
}

} // namespace tesk
