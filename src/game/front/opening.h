// The opening of a new game: the player opens the book, is drawn into it, and reads the tutorial.
#pragma once

#include "engine/node.h"
#include "game/front/front_needs.h"

namespace tesk {

class Opening {
public:
    // Registers the scene. The tutorial goes on top of `stage`, above the controls.
    Opening(const FrontNeeds& game, Node stage);
    Opening(const Opening&) = delete;

private:
    void create(Node view);
    void openBook();
    void turnPages();
    void showTutorial();
    void beginPlay();

    const FrontNeeds game_;
    Node stage_, view_, openBook_, bookHotspot_, pageHotspot_, tutorial_;
};

} // namespace tesk
