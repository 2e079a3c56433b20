/*
 * Gives the ending texts, which SharedObjects creates empty and without a style, their words, size
 * and colour for the selected language, so it has to run again after the language changes.
 */
#include "game/hud/ending_texts.h"

#include "game/hud/shared_objects.h"
#include "game/services/str.h"

namespace tesk {

void initEndingTexts(const SharedObjects& shared, const Str& str)
{
    const std::string& language = str.getSelectLang();
    const double choiceSize = language == "ru" ? 15 : 14;
    const double messageSize = language == "ru" ? 16 : language == "th" ? 13 : 14;

    const TextStyle badChoice = str.style(choiceSize, 150, str.trailingAlign());
    // These two stand at x 150 and 320, so widths of 150 span 75 to 225 and 245 to 395, with 20
    // between them.
    const TextStyle normalChoice = str.style(choiceSize, 150, Align::centre);
    // The message's 300 leaves 15 free on either side of its 330 wide backing, normal_bun_back.
    const TextStyle message = str.style(messageSize, 300, str.paragraphAlign());
    constexpr Color badRed{0.5, 0, 0};
    constexpr Color normalRed{0.4, 0, 0};

    const auto word = [&](Node node, const char* key, const TextStyle& style, Color colour) {
        node.setText(str.text(key), style).setFill(colour).hide();
    };
    word(shared.back_to_title_text2, "back_to_title", badChoice, badRed);
    word(shared.back_to_before_text2, "back_to_before", badChoice, badRed);
    word(shared.normal_text, "normal_text", message, black);
    word(shared.back_to_title_text, "back_to_title", normalChoice, normalRed);
    word(shared.back_to_before_text, "back_to_before", normalChoice, normalRed);
}

} // namespace tesk
