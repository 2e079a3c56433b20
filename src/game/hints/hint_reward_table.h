// The hint overlay's window, with a row of thumbnails that are question marks until they are unlocked.
#pragma once

#include "engine/widgets.h"

namespace tesk {

class Record;
class Str;

class HintRewardTable {
public:
    struct Listeners {
        std::function<void(const std::string& hint)> onUnlocked;
        std::function<void(const std::string& hint, TouchPhase phase)> onLocked;
        Action onClose;
    };

    // To tools a thumbnail is "hint_" and the hint's name, locked or not.
    HintRewardTable(Node parent, const Record& record, const Str& str, const Listeners& listeners);
    HintRewardTable(const HintRewardTable&) = delete;
    // Takes the window off the stage.
    ~HintRewardTable() { group_.remove(); }

    void showAsUnlocked(const std::string& hint);
    // The heading and the row make way while a hint is on view.
    void showChoices(bool shown) { choices_.show(shown); }

private:
    struct Choice {
        Node thumbnail, lockedButton;
    };

    Node group_, choices_;
    std::map<std::string, Choice> row_;
};

} // namespace tesk
