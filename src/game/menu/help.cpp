/*
 * Configures the book as three pages, one screen width apart, and gives it a function that fills a
 * page with a picture and its text.
 */
#include "game/menu/help.h"

#include "game/services/str.h"

#include <fmt/core.h>

namespace tesk {
namespace {

constexpr int pageCount = 3;

void fillPage(Node group, int page, const Str& str)
{
    const std::string& language = str.getSelectLang();
    const double size = language == "th" ? 15 : language == "de" ? 12 : 13;

    // Page 2 shows 002_360227.png with the text help_002.
    group.addPicture(fmt::format("img/help/{:03}_360227.png", page), centred(screenCentre, 420, 240));
    group
        .addText(str.text(fmt::format("help_{:03}", page)), str.style(size, 340, str.paragraphAlign()),
                 {W / 2, 198}, anchor::top)
        .setFill(black);
}

} // namespace

// The page filler keeps a reference to str, which must therefore outlive the book.
Help::Help(Node parent, Scheduler& clock, const Str& str)
    : Book(parent, clock,
           {.distance = W,
            .page_content_limit = 1,
            .total_content_limit = pageCount,
            .moveTransition = {.time = 200ms},
            .newPage = [&str](Node group, int page) { fillPage(group, page, str); }})
{
}

} // namespace tesk
