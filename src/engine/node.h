// A checked handle to an object of the display tree: a group, picture, shape, text, sprite or emitter.
//
// Objects are made inside a group, which owns them. Once an object is removed its handles stay safe to
// use: setters do nothing and getters give zero. Setters return the handle, so that they chain.
#pragma once

#include "engine/display_list.h"
#include "engine/time.h"

#include <memory>

namespace tesk {

struct Object;
struct EmitterParams;
struct ImageSheet;
struct SpriteSequence;

enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
    TouchPhase phase;
    Vec2 at; // on the content area
};

// Returns true to take the touch, false to let it through to what lies below.
using TouchListener = std::function<bool(const Touch&)>;

// A picture that shows, and lets touches reach, only part of a group. Placed in the group's coordinates.
struct Mask {
    std::string path;
    Vec2 size;
    Vec2 centre;
    Vec2 scale{1, 1};
    double rotation = 0;
};

class Node {
public:
    Node() = default;
    explicit Node(std::weak_ptr<Object> object) : object_(std::move(object)) {}

    // False once the object has been removed.
    explicit operator bool() const { return !object_.expired(); }
    bool operator==(const Node& other) const { return object_.lock() == other.object_.lock(); }

    // Each of these puts a new object on top of this group's children.
    Node addGroup() const;
    Node addPicture(const std::string& path, Place place) const;
    Node addRect(Place place, Color fill = black, double cornerRadius = 0) const;
    Node addCircle(Vec2 centre, double radius, Color fill = white) const;
    Node addText(const std::string& text, const TextStyle& style, Vec2 at, Vec2 pivot = anchor::centre) const;
    Node addSprite(const ImageSheet& sheet, const SpriteSequence& sequence, Place place) const;
    Node addEmitter(const EmitterParams& params, Vec2 at) const;
    // An invisible rectangle that takes touches all the same.
    Node addTouchArea(Place place) const;

    void remove() const;
    void removeChildren() const;
    Node toFront() const;
    Node parent() const;
    std::vector<Node> children() const;

    // The name by which tools find the object. One with a touch listener is a target of tesk-drive.
    Node named(const std::string& id) const;
    std::string id() const;

    double x() const { return position().x; }
    double y() const { return position().y; }
    Vec2 position() const;
    Vec2 size() const;
    Vec2 scale() const;
    double rotation() const;
    double alpha() const;
    // The upright box around the object on the content area.
    Rect contentBounds() const;

    Node setX(double x) const { return moveTo({x, y()}); }
    Node setY(double y) const { return moveTo({x(), y}); }
    Node moveTo(Vec2 position) const;
    Node setSize(Vec2 size) const;
    Node setScale(Vec2 scale) const;
    Node setRotation(double degreesClockwise) const;
    Node setAlpha(double alpha) const;
    Node show(bool shown = true) const { return setAlpha(shown ? 1 : 0); }
    Node hide() const { return setAlpha(0); }
    // The colour of a shape or a text; the tint of a picture.
    Node setFill(Color fill) const;
    Node setMask(const std::optional<Mask>& mask) const;

    Node setPicture(const std::string& path) const;
    std::string picture() const; // empty for anything but a picture
    // The pictures and sprite sheets of it and of all that it holds, shown or not.
    std::vector<std::string> allPictures() const;
    Node setText(const std::string& text) const;
    Node setText(const std::string& text, const TextStyle& style) const;
    std::string text() const;
    // Runs a sprite's sequence from its first frame, or holds it there.
    Node play() const;
    Node stop() const;

    // An object at alpha 0 takes touches only when it is hit-testable; nothing in a group at alpha 0 does.
    Node setHitTestable(bool hitTestable) const;
    bool isHitTestable() const;
    // An object has one listener; an empty one removes it. A group hears the touches on its children.
    Node onTouch(TouchListener listener) const;
    // These take every phase of a touch, and act on its end or not at all.
    Node onRelease(Action action) const;
    Node swallowTouches() const;
    // Sends the rest of the current touch here, wherever the finger goes. The focus ends with the touch.
    void takeFocus() const;
    bool hasFocus() const;
    // Whether a finger at that point would reach this object's listener before any other.
    bool isOnTopAt(Vec2 point) const;

private:
    friend class Stage;

    // The check behind every getter and setter.
    template <typename Read>
    auto get(Read read) const;
    template <typename Change>
    Node set(Change change) const;

    std::weak_ptr<Object> object_;
};

} // namespace tesk
