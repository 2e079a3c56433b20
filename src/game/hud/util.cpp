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
    // The curtain may be another's: the book's warp out of the fall draws it for the interlude to lift.
    if (isInTheFall(arriving) || !blackOutTween)
        return;
    blackOutTween->cancel();
    blackOutTween.reset();
    shared_.black_back2.hide();
}

} // namespace tesk
