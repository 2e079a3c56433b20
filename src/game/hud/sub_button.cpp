/*
 * Stacks two buttons in one group and shows the one that fits the selected language. The
 * constructor makes the first choice; after a change of language `setAlphaForLang` must be called
 * again.
 */
#include "game/hud/sub_button.h"

#include "game/services/bbs_lsn.h"
#include "game/services/sound.h"
#include "game/services/str.h"

namespace tesk {

SubButton::SubButton(Node group, const Str& str, Sound& sound, BBSLsn& bbsLsn, Action viewHints)
    : str_(str), group_(group)
{
    constexpr Place place = centred({25, 75}, 48, 48);
    constexpr int tapsPerAdvert = 2;

    // The sound service is held by reference and must outlive the button; the action is copied.
    const auto openHints = [&sound, viewHints] {
        viewHints();
        sound.play(Se::button_sound2);
    };
    hintRewardBtn_ = addButton(group, ImageButton{"hintRewardBtn", "img/UI/btn_hint1.png",
                                                  "img/UI/btn_hint2.png", place, released(openHints)});
    bbsBtn_ = addButton(group, ImageButton{"bbsBtn", "img/UI/btn_bbs1.png", "img/UI/btn_bbs2.png", place,
                                           bbsLsn.set(tapsPerAdvert)});
    setAlphaForLang();
}

void SubButton::setAlphaForLang()
{
    const bool isJapanese = str_.getSelectLang() == "ja";
    // Both buttons share one place, so the two conditions must stay opposites.
    bbsBtn_.show(isJapanese);
    hintRewardBtn_.show(!isJapanese);
}

} // namespace tesk
