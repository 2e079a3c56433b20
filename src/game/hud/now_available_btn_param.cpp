/*
 * Decides by country code whether the other game is promoted, and builds the button that opens its
 * page. The decision is taken once, in the constructor, and add() does not consult it: the caller
 * reads isView() and shows or hides the group.
 */
#include "game/hud/now_available_btn_param.h"

#include "engine/widgets.h"
#include "game/services/links.h"
#include "game/services/sound.h"
#include "game/services/str.h"

#include <cctype>

namespace tesk {
namespace {

// All of ISO 3166-1 but FR and MF, and eleven reserved or withdrawn codes that devices still report.
constexpr std::string_view countries =
    " AC AD AE AF AG AI AL AM AN AO AP AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ"
    " BR BS BT BV BW BY BZ CA CC CD CF CG CH CI CK CL CM CN CO CR CS CU CV CW CX CY CZ DE DJ DK DM DO DZ"
    " EC EE EG EH ER ES ET EU FI FJ FK FM FO GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK"
    " HM HN HR HT HU ID IE IL IM IN IO IQ IR IS IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC"
    " LI LK LR LS LT LU LV LY MA MC MD ME MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE"
    " NF NG NI NL NO NP NR NT NU NZ OM PA PE PF PG PH PK PL PM PN PR PS PT PW PY QA RE RO RS RU RW SA SB"
    " SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST SU SV SX SY SZ TC TD TF TG TH TJ TK TL TM TN TO TP TR"
    " TT TV TW TZ UA UG UK UM US UY UZ VA VC VE VG VI VN VU WF WS YE YT YU ZA ZM ZR ZW ";

} // namespace

bool isNowAvailableView(std::string country)
{
    // The cast matters because toupper is undefined for a negative char.
    for (char& letter : country)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // The spaces around the code make it match a whole entry: "jp" becomes " JP " and is found,
    // "fr" is not. The length test is needed too, since "AC AD" would otherwise match across two
    // entries.
    return country.size() == 2 && countries.find(' ' + country + ' ') != std::string_view::npos;
}

Node NowAvailableBtnParam::add(Node parent, Vec2 centre)
{
    // The closure holds this object, which must therefore outlive the button.
    const auto openStore = [this] {
        links_.openOtherGamePage();
        sound_.play(Se::button_sound);
    };
    const Node group = parent.addGroup().moveTo(centre);
    addButton(group,
              ImageButton{"moreApps", "img/UI/btn_mordel2_icon1.png", "img/UI/btn_mordel2_icon_over.png",
                          centred({}, 72, 72), released(openStore)});
    group.addText("More Apps!", {.font = Str::usualFont, .size = 11}, {0, 46});
    return group;
}

} // namespace tesk
