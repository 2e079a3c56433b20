/*
 * Builds the item bar from the record and runs its slides, its paging and the selection. Each line
 * of icons is a group in one stack, and moving the stack by one line height brings the raised line
 * out from behind the cover strip or hides it again. A first tap on an icon goes through select(),
 * and a second opens the close-up in FocusItem, which also keeps the number of the selected item.
 * The button's toggle() ignores taps while the bar is sliding.
 */
#include "game/inventory/item_panel.h"

#include "engine/widgets.h"
#include "game/hud/on_scene.h"
#include "game/hud/screen_class.h"
#include "game/record/record.h"
#include "game/services/sound.h"

#include <algorithm>

namespace tesk {
namespace {

constexpr int itemLengthInLine = 8;
constexpr double slotSize = 48;
constexpr double lineHeight = 50;
constexpr double linesLeft = W - itemLengthInLine * slotSize;
constexpr double selectedScale = 1.2;

// The stack of lines on the screen. Whatever is below `closedY` hides behind the cover strip.
constexpr double closedY = H - lineHeight;
constexpr double openY = closedY - lineHeight;
// A line within the stack.
constexpr double raisedY = 0;
// In the open bar the raised line covers H - 100 to H - 50, and a lowered one H - 50 to H, behind
// the strip.
constexpr double loweredY = lineHeight;

constexpr Place slotPlace(int slot)
{
    return centred({slotSize * (slot + 0.5), lineHeight / 2}, slotSize, slotSize);
}

} // namespace

ItemPanel::ItemPanel(Node group, const ScreenClass& screen, Scheduler& clock, Record& record, Sound& sound,
                     OnScene& onScene, FocusItem& focusItem)
    : clock_(clock), record_(record), sound_(sound), onScene_(onScene), focusItem_(focusItem),
      content_(group.addGroup().setX(linesLeft)), stack_(content_.addGroup().setY(closedY))
{
    // The frame's holder is outside the stack, at the height of the open bar's raised line. The
    // frame therefore does not travel with the lines, and select() and switchLine() must place or
    // hide it themselves.
    const Node frameHolder = content_.addGroup().setY(openY + lineHeight / 2);
    frame_ = frameHolder.addPicture("img/itemPanel/frame_5050.png", centred({}, slotSize, slotSize)).hide();

    constexpr double stripY = closedY + lineHeight / 2;
    cover_ = group.addRect(centred({W / 2, stripY}, W, lineHeight + screen.heightLine_plus)).swallowTouches();

    const auto& [width, offsetX, default_img, over_img] = screen.showItemBtn;
    button_ = addButton(group, {.id = "showItemBtn",
                                .picture = default_img,
                                .pressed = over_img,
                                .place = centred({linesLeft - width / 2 + offsetX, stripY}, width, slotSize),
                                .listener = released([this] { toggle(); })});
    load();
}

void ItemPanel::load(Item toSelect)
{
    lineSwitch_.cancel();
    stack_.removeChildren();
    lines_.clear();
    select({}, Item::none);

    // As soon as there is a second line, the last slot of each holds the line switch.
    const int count = static_cast<int>(record_.items().size());
    const bool isPaged = count > itemLengthInLine;
    const int perLine = isPaged ? itemLengthInLine - 1 : itemLengthInLine;
    // Nine items make it seven to a line, with lines starting at 0 and 7; eight still fit in one
    // line without a switch. An empty record gets one line too, which keeps lines_.size() - 1 and
    // lines_[currentLine_] valid.
    for (int first = 0; first < std::max(count, 1); first += perLine)
        lines_.push_back(addLine(isPaged));

    // The player stays on the same line unless it has gone. The loop below can still move to the
    // line of toSelect, so the line is raised only after it.
    currentLine_ = std::min(currentLine_, lines_.size() - 1);
    for (int i = 0; const Item item : record_.items()) {
        const Node icon = addIcon(item, i / perLine, i % perLine);
        if (item == toSelect && !selectedIcon_) {
            currentLine_ = i / perLine;
            select(icon, item);
        }
        ++i;
    }
    lines_[currentLine_].setY(raisedY);
}

// Nothing cancels this slide, and the button waits for it to end.
void ItemPanel::hide()
{
    slide_.cancel();
    isSliding_ = true;
    isOpen_ = false;
    putAway();
    slide(stack_, closedY, [this] { isSliding_ = false; });
}

void ItemPanel::show()
{
    slide_.cancel();
    isSliding_ = true;
    slide_ = slide(stack_, openY, [this] {
        isSliding_ = false;
        isOpen_ = true;
    });
}

bool ItemPanel::find(Item item) const
{
    return record_.holds(item);
}

void ItemPanel::removeData(Item item)
{
    record_.removeItem(item);
}

Node ItemPanel::addLine(bool withSwitch)
{
    const Node line = stack_.addGroup().setY(loweredY);
    line.addPicture("img/itemPanel/itemPanel_48050.png", {0, 0, W, lineHeight}).swallowTouches();
    if (withSwitch)
        addButton(line, {.id = "switchLineBtn",
                         .picture = "img/itemPanel/btn_change_5050.png",
                         .pressed = "img/itemPanel/btn_change_over_5050.png",
                         .place = slotPlace(itemLengthInLine - 1),
                         .listener = released([this] { switchLine(); })});
    return line;
}

Node ItemPanel::addIcon(Item item, int line, int slot)
{
    const Node icon = lines_[line].addPicture(itemIcon(item), slotPlace(slot));
    icon.named(iconPrefix + std::to_string(itemNumber(item)));
    return icon.onRelease([this, icon, item] { tapIcon(icon, item); });
}

void ItemPanel::tapIcon(Node icon, Item item)
{
    // Enlarged, the selected icon of a lowered line reaches just above the cover strip.
    if (lineSwitch_.isPending() || icon.parent() != lines_[currentLine_])
        return;

    // A tap on the selected icon does nothing when its close-up is already open.
    if (icon != selectedIcon_) {
        select(icon, item);
        sound_.play(Se::item_select_sound);
    } else if (item != focusItem_.getFocusItemNum()) {
        focusItem_.setFocusItemNum(item);
        focusItem_.view(item);
        sound_.play(Se::item_up_sound);
        onScene_.hideComment();
    }
}

void ItemPanel::select(Node icon, Item item)
{
    focusItem_.setSelectItemNum(item);
    // The old icon shrinks before the new one grows, so selecting the same icon again leaves it
    // enlarged. An empty node stands for no selection.
    selectedIcon_.setScale({1, 1});
    selectedIcon_ = icon.setScale({selectedScale, selectedScale});
    // A rise still running from switchLine() would go on moving the frame after it has been placed
    // here.
    frameRise_.cancel();
    frame_.moveTo({icon.x(), raisedY}).show(item != Item::none);
}

void ItemPanel::switchLine()
{
    if (lineSwitch_.isPending())
        return;

    const Node outgoing = lines_[currentLine_];
    currentLine_ = (currentLine_ + 1) % lines_.size();
    const Node incoming = lines_[currentLine_];
    slide(incoming, raisedY);
    // Only the outgoing slide is kept: both start together and take moveSpeed, so while it is
    // pending the other one is too.
    lineSwitch_ = slide(outgoing, loweredY);

    // The selection outlives a switch of lines. Its frame is no child of the line, so it starts at
    // loweredY and rises in step with the incoming icon, or hides when the selection is on another
    // line.
    const bool bringsSelection = selectedIcon_.parent() == incoming;
    frame_.show(bringsSelection);
    if (bringsSelection)
        frameRise_ = slide(frame_.setY(loweredY), raisedY);
    sound_.play(Se::itempanel_sound);
}

void ItemPanel::toggle()
{
    if (isSliding_)
        return;
    sound_.play(Se::itempanel_sound);
    if (!isOpen_)
        return show();

    // Unlike `hide`, the button's own closing gives way to a `show`.
    slide_.cancel();
    isSliding_ = true;
    putAway();
    slide_ = slide(stack_, closedY, [this] {
        isSliding_ = false;
        isOpen_ = false;
    });
}

void ItemPanel::putAway()
{
    select({}, Item::none);
    focusItem_.setFocusItemNum(Item::none);
    focusItem_.hide();
}

Task ItemPanel::slide(Node node, double y, Action onComplete)
{
    return clock_.tween(
        node, {.y = y, .time = moveSpeed, .easing = ease::outExpo, .onComplete = std::move(onComplete)});
}

} // namespace tesk
