// The root of the display tree: turns it into display lists, and touches into calls of its listeners.
#pragma once

#include "engine/metrics.h"
#include "engine/node.h"

namespace tesk {

class Random;
class Resources;
class Scheduler;

class Stage {
public:
    struct Frame {
        DisplayList items;
        bool animated = false; // a visible emitter or running sprite will make the next frame differ
        // The pictures that are likely to show next, for a renderer to decode ahead, the soonest first: those
        // that tweens are bringing into view, then `upcoming`, then the textures of all the emitters.
        std::vector<std::string> upcoming;
    };

    struct Target {
        std::string name;
        Vec2 at;
    };

    Stage(Resources& resources, Typesetter& typesetter, MaskReader& masks, const Scheduler& clock,
          Random& random);
    Stage(const Stage&) = delete;

    // The game's objects.
    Node root() const { return root_; }
    // Above all of them: what the platform shows of its own, such as alerts.
    Node overlay() const { return overlay_; }

    // Leaves out whatever is invisible or off the content area.
    Frame frame() const;
    void touch(const Touch& touch);

    // The pictures that the game is likely to show next, beside those that tweens bring into view.
    std::vector<std::string> upcoming;

    // The named objects that a finger can reach, top first, each with a point at which it is on top.
    std::vector<Target> targets() const;
    // The same in pieces, for callers that want only one: the search for such a point takes a while.
    std::vector<Node> namedListeners() const;
    std::optional<Vec2> pointOnTop(const Node& node) const;
    std::optional<Vec2> pointOnTop(const std::string& name) const;
    // The object whose listener a finger at that point would reach first.
    Node listenerAt(Vec2 point) const;

private:
    friend class Node;

    std::vector<Node> listenersAt(Vec2 point) const;

    Resources& resources_;
    Typesetter& typesetter_;
    MaskReader& masks_;
    const Scheduler& clock_;
    Random& random_;
    std::shared_ptr<Object> top_;
    Node root_, overlay_, focus_;
};

} // namespace tesk
