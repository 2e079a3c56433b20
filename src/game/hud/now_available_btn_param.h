// The button that promotes the maker's other game, on the title and in the true ending.
#pragma once

#include "engine/node.h"

namespace tesk {

class Links;
class Sound;

// Whether the other game is offered in the country with that two-letter code, in either case.
bool isNowAvailableView(std::string country);

class NowAvailableBtnParam {
public:
    NowAvailableBtnParam(Links& links, Sound& sound, const std::string& country)
        : links_(links), sound_(sound), isView_(isNowAvailableView(country))
    {
    }
    NowAvailableBtnParam(const NowAvailableBtnParam&) = delete;

    // Adds the button ("moreApps" to tools) with its caption, and returns their group.
    Node add(Node parent, Vec2 centre);
    // Whether the caller should let the group be seen on this device.
    bool isView() const { return isView_; }

private:
    Links& links_;
    Sound& sound_;
    bool isView_;
};

} // namespace tesk
