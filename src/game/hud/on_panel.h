// The panel that presents an item just obtained, and the cover that makes the screen inert in a cut-scene.
#pragma once

#include "engine/node.h"
#include "game/record/item.h"

namespace tesk {

class Str;

class OnPanel {
public:
    OnPanel(Node group, const Str& str);
    OnPanel(const OnPanel&) = delete;

    // Stays until the picture ("itemGet" to tools) is tapped, which clears every panel on show.
    void getItem(const std::string& img, Vec2 size, const std::string& name, Action hideOnComplete = {});
    // With the item's own picture and name.
    void getItem(Item item, Vec2 size, Action hideOnComplete = {});

    void dismissPanels() { panels_.removeChildren(); }

    // Calls do not nest.
    void showCover();
    void hideCover();
    bool isCovering() const;

private:
    const Str& str_;
    Node panels_, cover_;
};

} // namespace tesk
