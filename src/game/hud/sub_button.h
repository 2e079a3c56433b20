// The button under the menu button: the message board in Japanese, the hints in every other language.
#pragma once

#include "engine/node.h"

namespace tesk {

class BBSLsn;
class Sound;
class Str;

class SubButton {
public:
    SubButton(Node group, const Str& str, Sound& sound, BBSLsn& bbsLsn, Action viewHints);

    // Shows the button that goes with the selected language.
    void setAlphaForLang();
    void view() { group_.show(); }
    void hide() { group_.hide(); }

private:
    const Str& str_;
    Node group_, hintRewardBtn_, bbsBtn_;
};

} // namespace tesk
