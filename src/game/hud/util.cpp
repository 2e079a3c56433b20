#include "game/hud/util.h"

#include "game/hud/shared_objects.h"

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
    if (isInTheFall(arriving))
        return;
    if (blackOutTween)
        blackOutTween->cancel();
    blackOutTween.reset();
    shared_.black_back2.hide();
}

} // namespace tesk
