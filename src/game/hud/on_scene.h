// The comment bar across the top of the screen, with the navigation arrows beneath it.
#pragma once

#include "game/hud/arrow.h"

namespace tesk {

class Str;

class OnScene {
public:
    OnScene(Node group, Scheduler& clock, const Str& str);

    // Without a time the comment stays until the next one or `hideComment`.
    void viewComment(const std::string& text, std::optional<Ms> time = {});
    void hideComment();
    // Empties the text and takes up the current font.
    void setText();

    // The comment on show, until it has faded away.
    std::optional<std::string> comment() const;

    Arrow arrow;

private:
    void cancelPending();
    void fadeOut();

    Scheduler& clock_;
    const Str& str_;
    Node bar_, text_;
    Task hold_, hideTimer_;
};

} // namespace tesk
