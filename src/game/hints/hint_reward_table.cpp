/*
 * Builds the hint window with one row of choices, taken from the record when it is constructed.
 * Each hint has two nodes at the same place, a thumbnail and a question-mark button, of which one
 * is shown. Taps go to the owner's listeners, which decide what happens.
 */
#include "game/hints/hint_reward_table.h"

#include "game/hints/hint_settings.h"
#include "game/hud/close_button.h"
#include "game/record/record.h"
#include "game/services/str.h"

namespace tesk {
namespace {

constexpr double thumbnailSide = 70;
constexpr double pitch = thumbnailSide + 10;
constexpr double rowY = 170;

} // namespace

HintRewardTable::HintRewardTable(Node parent, const Record& record, const Str& str,
                                 const Listeners& listeners)
    : group_(parent.addGroup().named("HintRewardTableGrp"))
{
    group_.addPicture("img/UI/hint_back_frame.png", centred({W / 2, 135}, 420, 240)).swallowTouches();
    choices_ = group_.addGroup();
    choices_.addText(str.text("reward_table_view"), str.style(16, W, Align::centre), {W / 2, 90})
        .setFill(black);

    const std::vector<std::string> hints = HintSettings::init(record);
    // Centres the row: with a pitch of 80, three hints lie at W / 2 - 80, W / 2 and W / 2 + 80.
    // The cast comes before the subtraction because an unsigned size of 0 would wrap.
    double x = W / 2 - pitch * (static_cast<double>(hints.size()) - 1) / 2;
    for (const std::string& hint : hints) {
        const Place place = centred({x, rowY}, thumbnailSide, thumbnailSide);
        const std::string id = "hint_" + hint;
        Choice& choice = row_[hint];
        choice.thumbnail = choices_.addPicture("img/hint/" + hint + "_sumnail.jpg", place).named(id).hide();
        // Copies the listeners and the name, since both are references that end before a tap can
        // come.
        choice.thumbnail.onRelease([=] { listeners.onUnlocked(hint); });
        choice.lockedButton = addButton(
            choices_, ImageButton{id, "img/hint/_q_sumnail.png", "img/hint/_q_sumnail_over.png", place,
                                  [=](const Touch& touch) { listeners.onLocked(hint, touch.phase); }});
        if (record.isHintUnlocked(hint))
            showAsUnlocked(hint);
        x += pitch;
    }
    addCloseButton(group_, "hintClose", {418, 50}, 50, listeners.onClose);
}

void HintRewardTable::showAsUnlocked(const std::string& hint)
{
    // The hint must be in this row, as at() throws for an unknown name.
    row_.at(hint).thumbnail.show();
    row_.at(hint).lockedButton.hide();
}

} // namespace tesk
