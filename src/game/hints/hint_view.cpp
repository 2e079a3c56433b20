/*
 * Builds a hint's page as one group, taking the picture file, the text key and the answer address
 * from the hint's name, while the two buttons act through closures.
 */
#include "game/hints/hint_view.h"

#include "engine/widgets.h"
#include "game/hints/url_settings.h"
#include "game/services/links.h"
#include "game/services/sound.h"
#include "game/services/str.h"

namespace tesk {

Node addHintView(Node parent, const std::string& hint, const Str& str, Sound& sound, Links& links,
                 Action onBack)
{
    const Node view = parent.addGroup().named("HintViewGrp");
    const auto goBack = [&sound, onBack] {
        onBack();
        sound.play(Se::button_sound);
    };
    addButton(view, ImageButton{"hintBack", "img/UI/btn_back_4848.png", "img/UI/btn_back_over_4848.png",
                                centred({418, 100}, 50, 50), released(goBack)});

    view.addPicture("img/hint/" + hint + "_content.jpg", centred({W / 2, 95}, 228, 133));
    constexpr double textWidth = 400;
    view.addText(str.text("reward_hint_" + hint), str.style(15, textWidth, Align::centre), {W / 2, 204})
        .setFill(black);

    // A name that hintPage does not know leaves the page without an answer button. The closure
    // below copies the found address but holds the sound and the links by reference, so both must
    // outlive the group.
    if (const auto page = UrlSettings::hintPage(hint, str.getSelectLang())) {
        const auto openAnswer = [&sound, &links, page] {
            sound.play(Se::button_sound);
            links.open(*page, Placement::to_answer);
        };
        addButton(view, ImageButton{"hintAnswer", "img/UI/answer2.png", "img/UI/answer1.png",
                                    centred({78, 50}, 70, 70), released(openAnswer)});
    }
    return view;
}

} // namespace tesk
