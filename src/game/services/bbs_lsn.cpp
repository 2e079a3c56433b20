/*
 * Builds the board button's listener, which opens the page when online and plays the button sound
 * either way.
 */
#include "game/services/bbs_lsn.h"

#include "engine/random.h"
#include "game/services/links.h"
#include "game/services/sound.h"

namespace tesk {

ButtonListener BBSLsn::set(std::optional<int> n)
{
    return released([this, n] {
        // Offline there is nothing to draw for.
        if (links_.checkConnection()) {
            // With n = 4, a draw of 1 out of 1 to 4 brings the advert.
            const bool isAdvertDue = n && random_.whole(1, *n) == 1;
            links_.open(std::string("http://") + config::boardHost + "/forums/bbs/tesk/",
                        isAdvertDue ? std::optional(Placement::to_bbs) : std::nullopt);
        }
        sound_.play(Se::button_sound);
    });
}

} // namespace tesk
