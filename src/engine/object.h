// What a Node is a handle to. Only the display tree itself includes this.
#pragma once

#include "engine/node.h"
#include "engine/particles.h"
#include "engine/sprite.h"

namespace tesk {

class Stage;

struct Object : std::enable_shared_from_this<Object> {
    struct Group {};

    struct Sprite {
        ImageSheet sheet;
        SpriteSequence sequence;
        std::optional<Ms> started{};
    };

    struct Emitter {
        EmitterParams params;
        Rect reach;
        std::uint64_t seed;
    };

    using Content = std::variant<Group, PictureDraw, ShapeDraw, TextDraw, Sprite, Emitter>;

    Object(Stage& owner, Content what, Place where) : stage(owner), content(std::move(what)), place(where) {}

    Node add(Content what, Place where);

    bool isGroup() const { return std::holds_alternative<Group>(content); }
    // In the object's own coordinates, whose origin is its anchor.
    Rect box() const;
    Transform toParent() const { return Transform::of(place.at, rotation, scale); }
    Transform toContent() const { return parent ? parent->toContent() * toParent() : toParent(); }

    Stage& stage;
    Content content;
    Place place;
    Vec2 scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    Color fill;
    std::optional<Mask> mask;

    std::string id;
    bool hitTestable = false;
    TouchListener listener;

    Object* parent = nullptr;
    std::vector<std::shared_ptr<Object>> children;
};

} // namespace tesk
