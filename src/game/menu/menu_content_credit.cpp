/*
 * Lays out the credits as two headings and three smaller texts, all hung from the top at fixed
 * heights.
 */
#include "game/menu/menu_pages.h"
#include "game/services/str.h"

namespace tesk {

void addMenuContentCredit(Node parent, const Str& str)
{
    constexpr double width = 330, headingSize = 12, bodySize = 9;
    const auto add = [&](const char* key, double size, double top, Align align = Align::left) {
        parent.addText(str.text(key), str.style(size, width, align), {W / 2, top}, anchor::top)
            .setFill(black);
    };
    add("gmp_credit_title", headingSize, 90);
    add("gmp_credit_content_text", bodySize, 115);
    add("gmp_credit_title_translator", headingSize, 140);
    // These two share the top 165 and the full width; opposite alignment makes them two columns.
    add("gmp_credit_content_text_left", bodySize, 165);
    add("gmp_credit_content_text_right", bodySize, 165, Align::right);
}

} // namespace tesk
