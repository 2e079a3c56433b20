// The overlay that shows one held item large, and the selection that it shares with the item bar.
#pragma once

#include "engine/scheduler.h"
#include "game/record/item.h"

namespace tesk {

class Sound;
class Str;

class FocusItem {
public:
    FocusItem(Node parent, Scheduler& clock, Sound& sound, const Str& str);
    FocusItem(const FocusItem&) = delete;

    // Neither of these changes the selected item or the focus item.
    void view(Item item);
    void hide();

    void viewName(const std::string& name);
    void hideName();
    // A short remark that fades by itself.
    void viewComment(const std::string& comment);
    void hideComment();
    // Takes up the current font.
    void setText();

    void hide_removeItemBtn() { closeButton_.hide(); }
    void view_removeItemBtn() { closeButton_.show(); }

    Item getSelectItemNum() const { return selected_; }
    void setSelectItemNum(Item item) { selected_ = item; }
    // The item whose close-up is open.
    Item getFocusItemNum() const { return focus_; }
    void setFocusItemNum(Item item) { focus_ = item; }

    // The group that `build` fills.
    Node content() const { return content_; }
    std::function<void(Item)> build;
    // Undoes what a close-up changed outside `content`. It runs once, at the next `view` or `hide`.
    Action hideOnComplete;

private:
    void close();
    void cleanUp();

    Scheduler& clock_;
    Sound& sound_;
    const Str& str_;
    Node group_, closeButton_, name_, comment_, content_;
    Task commentFade_;
    Item selected_ = Item::none, focus_ = Item::none;
};

} // namespace tesk
