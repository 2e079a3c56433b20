// The hint overlay. A hint is unlocked for good by watching a video, or for nothing when none turns up.
#pragma once

#include "game/hints/hint_reward_table.h"

namespace tesk {

class Links;
class Pubmesh;
class Sound;
class Spinner;

class HintReward {
public:
    struct Needs {
        Scheduler& clock;
        Record& record;
        Sound& sound;
        const Str& str;
        Pubmesh& pubmesh;
        Links& links;
        Spinner& spinner;
    };

    // Installs its two callbacks in Pubmesh. With `isDebug`, hints unlock at once, even offline.
    HintReward(Node group, const Needs& needs, bool isDebug = false);
    HintReward(const HintReward&) = delete;

    // Opens with the hints that fit the progress at this moment.
    void view();
    void hide();

private:
    void rewardedVideoRewardedCallback();
    void rewardedVideoClosedCallback();

    void onLockedButton(const std::string& hint, TouchPhase phase);
    void awaitVideo(int checksLeft);
    void unlock(const std::string& hint);
    void viewHint(const std::string& hint);
    void closeByTouch();

    Needs game_;
    bool isDebug_;
    Node group_, hintView_;
    std::optional<HintRewardTable> table_;
    // The hint that waits for its video. The table takes no touches meanwhile: the spinner alone would not
    // do, since a return from the background stops it.
    std::optional<std::string> selectRewardHintName_;
};

} // namespace tesk
