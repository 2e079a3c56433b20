// Makes the listeners of the buttons that open the players' message board.
#pragma once

#include "engine/widgets.h"

namespace tesk {

class Links;
class Random;
class Sound;

class BBSLsn {
public:
    BBSLsn(Links& links, Random& random, Sound& sound) : links_(links), random_(random), sound_(sound) {}
    BBSLsn(const BBSLsn&) = delete;

    // An interstitial comes first once in `n` times, and never without an `n`.
    ButtonListener set(std::optional<int> n = {});

private:
    Links& links_;
    Random& random_;
    Sound& sound_;
};

} // namespace tesk
