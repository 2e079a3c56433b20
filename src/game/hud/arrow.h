// The six navigation arrows. To tools they are "arrowLeft", "arrowBottom" and so on, like their pictures.
#pragma once

#include "engine/widgets.h"

#include <array>

namespace tesk {

enum class ArrowName { left, right, bottom, top, reverse, reverseL };

// As it stands, not pressed.
std::string arrowPicture(ArrowName name);

class Arrow {
public:
    explicit Arrow(Node parent);
    Arrow(const Arrow&) = delete;

    // The listener gets every phase of a touch, and replaces that arrow's last one.
    void view(ArrowName name, Vec2 centre, ButtonListener listener);
    void hide();

private:
    struct Button {
        Node node;
        ButtonListener listener;
    };

    std::array<Button, 6> buttons_;
};

} // namespace tesk
