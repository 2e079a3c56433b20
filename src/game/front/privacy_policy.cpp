/*
 * Lays a dimmed, scrolling text over the given view and leaves its removal to a close button or to
 * the caller, through the returned group.
 */
#include "game/front/privacy_policy.h"

#include "engine/widgets.h"
#include "game/services/sound.h"
#include "game/services/str.h"

namespace tesk {

Node openPrivacyPolicy(Node view, const FrontNeeds& game)
{
    const bool isJapanese = game.str.getSelectLang() == "ja";
    const double top = isJapanese ? 20 : 40;
    const TextStyle style{
        .font = Str::usualFont, .size = 12, .width = W - 72, .height = isJapanese ? 1024. : 1184.};

    const Node overlay = view.addGroup();
    overlay.addRect({0, 0, W, 3 * H}).setAlpha(0.8);
    // The length given is 20 + 1024 = 1044 for Japanese and 40 + 1184 = 1224 otherwise, so the gap
    // above the text counts too.
    addScrollView(overlay, game.clock, "privacy_text", screenRect, top + style.height)
        .addText(game.str.text("privacyPolicy"), style, {W / 2, top}, anchor::top);
    overlay.addPicture("img/UI/btn_remove_002_4848.png", centred({455, 25}, 48, 48))
        .named("privacy_close")
        .onRelease([overlay, &sound = game.sound] {
            sound.play(Se::button_sound);
            overlay.remove();
        });
    game.sound.play(Se::button_sound);
    return overlay;
}

} // namespace tesk
