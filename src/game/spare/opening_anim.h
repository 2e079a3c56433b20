// The stills of an opening film, in the order in which they would follow one another, ending on the first
// view of play and the black. The opening tells its story with the book instead, and reads none of them.
#pragma once

#include <array>
#include <string_view>

namespace tesk {

inline constexpr std::array<std::string_view, 9> OpeningAnim{
    "img/openingMovie/opening1.jpg", "img/openingMovie/opening2.jpg", "img/openingMovie/opening3.jpg",
    "img/openingMovie/opening4.jpg", "img/openingMovie/opening5.jpg", "img/openingMovie/opening6.jpg",
    "img/openingMovie/opening7.jpg", "img/scene/main_a_ue.jpg",       "img/scene/black01.jpg",
};

} // namespace tesk
