/*
 * Runs the hint overlay: an unlocked thumbnail shows its hint, and a locked one first waits for a
 * rewarded video. The name kept in selectRewardHintName_ marks that wait: while it is set, taps on
 * the table and on close are ignored, and the closed callback clears it. The table exists only
 * from view to hide.
 */
#include "game/hints/hint_reward.h"

#include "game/hints/hint_view.h"
#include "game/hud/spinner.h"
#include "game/record/record.h"
#include "game/services/links.h"
#include "game/services/sound.h"

namespace tesk {
namespace {

constexpr double parkedY = -2 * H;
constexpr int videoChecks = 7;
constexpr Ms checkInterval = 300ms;

} // namespace

HintReward::HintReward(Node group, const Needs& needs, bool isDebug)
    : game_(needs), isDebug_(isDebug), group_(group)
{
    group.addRect(fullScreen).named("m_back").setAlpha(0.6).onRelease([this] { closeByTouch(); });
    game_.pubmesh.setCallback(AdvertCallback::rewardedVideoRewardedCallback,
                              [this] { rewardedVideoRewardedCallback(); });
    game_.pubmesh.setCallback(AdvertCallback::rewardedVideoClosedCallback,
                              [this] { rewardedVideoClosedCallback(); });
}

void HintReward::view()
{
    const auto onUnlocked = [this](const std::string& hint) {
        if (selectRewardHintName_)
            return;
        game_.sound.play(Se::item_up_sound);
        viewHint(hint);
    };
    const HintRewardTable::Listeners listeners{
        .onUnlocked = onUnlocked,
        .onLocked = [this](const std::string& hint, TouchPhase phase) { onLockedButton(hint, phase); },
        .onClose = [this] { closeByTouch(); },
    };
    table_.emplace(group_, game_.record, game_.str, listeners);
    group_.setY(0);
}

void HintReward::hide()
{
    group_.setY(parkedY);
    hintView_.remove();
    table_.reset();
}

void HintReward::rewardedVideoRewardedCallback()
{
    // Without a waiting hint there is nothing to unlock, so the reward is ignored.
    if (selectRewardHintName_)
        unlock(*selectRewardHintName_);
}

void HintReward::rewardedVideoClosedCallback()
{
    // A video closed without a reward ends here too: the wait is over and the hint stays locked.
    selectRewardHintName_.reset();
    game_.spinner.stop();
}

void HintReward::onLockedButton(const std::string& hint, TouchPhase phase)
{
    if (selectRewardHintName_)
        return;
    if (phase == TouchPhase::began)
        game_.sound.play(Se::button_sound);
    // The press only makes the sound; the choice counts when the finger lifts.
    if (phase != TouchPhase::ended)
        return;

    if (isDebug_) {
        game_.sound.play(Se::button_sound);
        unlock(hint);
    } else if (game_.links.checkConnection()) {
        selectRewardHintName_ = hint;
        game_.spinner.start();
        awaitVideo(videoChecks);
    }
}

void HintReward::awaitVideo(int checksLeft)
{
    // The seven checks fall at 0, 300 and so on up to 1800 ms, and the hint is given at 2100 ms.
    // The reward has to come first, because the closed callback clears the name it reads.
    if (checksLeft == 0) {
        rewardedVideoRewardedCallback();
        rewardedVideoClosedCallback();
    } else if (game_.pubmesh.isLoaded(AdvertType::rewardedVideo)) {
        game_.pubmesh.showRewardedVideo();
    } else {
        game_.clock.after(checkInterval, [this, checksLeft] { awaitVideo(checksLeft - 1); });
    }
}

void HintReward::unlock(const std::string& hint)
{
    // Recorded before the table is looked at, so the hint is kept even if the overlay was hidden
    // during the wait.
    game_.record.unlockHint(hint);
    if (!table_)
        return;
    table_->showAsUnlocked(hint);
    viewHint(hint);
}

void HintReward::viewHint(const std::string& hint)
{
    table_->showChoices(false);
    hintView_.remove();
    hintView_ = addHintView(group_, hint, game_.str, game_.sound, game_.links, [this] {
        table_->showChoices(true);
        hintView_.remove();
    });
}

void HintReward::closeByTouch()
{
    if (selectRewardHintName_)
        return;
    hide();
    game_.sound.play(Se::button_sound);
}

} // namespace tesk
