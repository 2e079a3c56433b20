/*
 * Carries out a handle's work on the display tree. A group owns its children through shared
 * pointers while a Node holds a weak one, so a handle never keeps an object in the tree alive.
 * Getters and setters go through get and set, which lock that pointer for the length of the call
 * and skip the work when the object is gone. The add methods create a child with Object::add, and
 * several then finish it with the ordinary setters, so that measuring and resource lookups happen
 * in one place. The clock, the typesetter and the resources are reached through the object's
 * stage.
 */
#include "engine/node.h"

#include "engine/object.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/stage.h"

#include <algorithm>

namespace tesk {

namespace {

constexpr Place atOrigin{0, 0, 0, 0};

} // namespace

Node Object::add(Content what, Place where)
{
    children.push_back(std::make_shared<Object>(stage, std::move(what), where));
    // The pointer back to the parent owns nothing; otherwise parent and child would keep each
    // other alive.
    children.back()->parent = this;
    return Node(children.back());
}

// The anchor lies at the origin of the object's own coordinates: a 100 by 40 object anchored at
// its centre spans -50 to 50 and -20 to 20. An emitter is placed with no size, so it answers with
// its reach instead.
Rect Object::box() const
{
    if (const auto* emitter = std::get_if<Emitter>(&content))
        return emitter->reach;
    return {-place.anchor.x * place.size.x, -place.anchor.y * place.size.y, place.size.x, place.size.y};
}

template <typename Read>
auto Node::get(Read read) const
{
    const auto object = object_.lock();
    // A dead handle gives a value-initialised result: 0, an empty string, or an empty Node. Adding
    // to a removed group therefore returns an empty handle, on which further calls do nothing.
    return object ? read(*object) : decltype(read(*object)){};
}

template <typename Change>
Node Node::set(Change change) const
{
    if (const auto object = object_.lock())
        change(*object);
    return *this;
}

Node Node::addGroup() const
{
    return get([](Object& o) { return o.add(Object::Group{}, atOrigin); });
}

Node Node::addPicture(const std::string& path, Place place) const
{
    return get([&](Object& o) { return o.add(PictureDraw{}, place).setPicture(path); });
}

Node Node::addRect(Place place, Color fill, double cornerRadius) const
{
    return get([&](Object& o) { return o.add(ShapeDraw{cornerRadius}, place).setFill(fill); });
}

Node Node::addCircle(Vec2 centre, double radius, Color fill) const
{
    return addRect(centred(centre, 2 * radius, 2 * radius), fill, radius);
}

Node Node::addText(const std::string& text, const TextStyle& style, Vec2 at, Vec2 pivot) const
{
    // Starts without a size, because setText measures the text and fills it in.
    return get([&](Object& o) { return o.add(TextDraw{}, {at, {}, pivot}).setText(text, style); });
}

Node Node::addSprite(const ImageSheet& sheet, const SpriteSequence& sequence, Place place) const
{
    return get([&](Object& o) {
        o.stage.resources_.find(sheet.path);
        return o.add(Object::Sprite{sheet, sequence}, place);
    });
}

Node Node::addEmitter(const EmitterParams& params, Vec2 at) const
{
    return get([&](Object& o) {
        o.stage.resources_.find(params.texture);
        // The reach is worked out once here, and box() hands it back later.
        return o.add(Object::Emitter{params, params.reach(), o.stage.random_.next()}, atOrigin).moveTo(at);
    });
}

Node Node::addTouchArea(Place place) const
{
    return addRect(place).hide().setHitTestable(true);
}

void Node::remove() const
{
    // The locked pointer keeps the object alive while its parent's list lets go of it. An object
    // without a parent stays where it is.
    const auto object = object_.lock();
    if (object && object->parent)
        std::erase(object->parent->children, object);
}

void Node::removeChildren() const
{
    set([](Object& o) { o.children.clear(); });
}

Node Node::toFront() const
{
    // The last child is the topmost. The partition moves the others ahead without changing their
    // order: raising A in A, B, C gives B, C, A.
    return set([](Object& o) {
        if (o.parent)
            std::ranges::stable_partition(o.parent->children, [&](auto& child) { return child.get() != &o; });
    });
}

Node Node::parent() const
{
    return get([](Object& o) { return o.parent ? Node(o.parent->weak_from_this()) : Node(); });
}

std::vector<Node> Node::children() const
{
    // Gives a separate list of handles, so a caller can add or remove children while walking it.
    return get([](Object& o) { return std::vector<Node>(o.children.begin(), o.children.end()); });
}

Node Node::named(const std::string& id) const
{
    return set([&](Object& o) { o.id = id; });
}
std::string Node::id() const
{
    return get([](Object& o) { return o.id; });
}
Vec2 Node::position() const
{
    return get([](Object& o) { return o.place.at; });
}
Vec2 Node::size() const
{
    return get([](Object& o) { return o.place.size; });
}
Vec2 Node::scale() const
{
    return get([](Object& o) { return o.scale; });
}
double Node::rotation() const
{
    return get([](Object& o) { return o.rotation; });
}
double Node::alpha() const
{
    return get([](Object& o) { return o.alpha; });
}

// An object with children answers with the box around theirs and leaves out its own. Alpha is not
// consulted, so hidden children count too. Children spanning x from 0 to 10 and from 5 to 30 give
// left 0 and width 30.
Rect Node::contentBounds() const
{
    return get([&](Object& o) {
        if (o.children.empty())
            return o.toContent().bounds(o.box());
        Rect all = children().front().contentBounds();
        for (const Node& child : children()) {
            const Rect one = child.contentBounds();
            const double left = std::min(all.left, one.left), top = std::min(all.top, one.top);
            // The whole right side is evaluated before the assignment, so right() and bottom()
            // still read the old rectangle.
            all = {left, top, std::max(all.right(), one.right()) - left,
                   std::max(all.bottom(), one.bottom()) - top};
        }
        return all;
    });
}

Node Node::moveTo(Vec2 position) const
{
    return set([&](Object& o) { o.place.at = position; });
}
Node Node::setSize(Vec2 size) const
{
    return set([&](Object& o) { o.place.size = size; });
}
Node Node::setScale(Vec2 scale) const
{
    return set([&](Object& o) { o.scale = scale; });
}
Node Node::setRotation(double degreesClockwise) const
{
    return set([&](Object& o) { o.rotation = degreesClockwise; });
}
Node Node::setAlpha(double alpha) const
{
    return set([&](Object& o) { o.alpha = std::clamp(alpha, 0.0, 1.0); });
}
Node Node::setFill(Color fill) const
{
    return set([&](Object& o) { o.fill = fill; });
}

Node Node::setMask(const std::optional<Mask>& mask) const
{
    // An empty optional takes away the mask that the object had.
    return set([&](Object& o) {
        if (mask)
            o.stage.resources_.find(mask->path);
        o.mask = mask;
    });
}

Node Node::setPicture(const std::string& path) const
{
    return set([&](Object& o) {
        // Looked up now, so that a missing file is reported even if it never comes into view.
        o.stage.resources_.find(path);
        o.content = PictureDraw{path};
    });
}

std::string Node::picture() const
{
    return get([](Object& o) {
        const auto* picture = std::get_if<PictureDraw>(&o.content);
        return picture ? picture->path : std::string();
    });
}

std::vector<std::string> Node::allPictures() const
{
    std::vector<std::string> paths;
    // The lambda receives itself as an argument, since it cannot name itself in order to recurse.
    // A path used by several objects is listed once for each.
    const auto add = [&paths](const auto& self, const Object& object) -> void {
        if (const auto* picture = std::get_if<PictureDraw>(&object.content))
            paths.push_back(picture->path);
        else if (const auto* sprite = std::get_if<Object::Sprite>(&object.content))
            paths.push_back(sprite->sheet.path);
        for (const auto& child : object.children)
            self(self, *child);
    };
    if (const auto object = object_.lock())
        add(add, *object);
    return paths;
}

Node Node::setText(const std::string& text) const
{
    return set([&](Object& o) {
        // Only an object that already holds text has a style to reuse; on any other this does
        // nothing.
        if (const auto* old = std::get_if<TextDraw>(&o.content))
            setText(text, old->style);
    });
}

Node Node::setText(const std::string& text, const TextStyle& style) const
{
    return set([&](Object& o) {
        // Measured again for each text, while the position stays: centred at x = 100 and unscaled,
        // a text 40 wide starts at 80, and one 60 wide at 70.
        o.place.size = o.stage.typesetter_.measure(text, style);
        o.content = TextDraw{text, style};
    });
}

std::string Node::text() const
{
    return get([](Object& o) {
        const auto* text = std::get_if<TextDraw>(&o.content);
        return text ? text->text : std::string();
    });
}

Node Node::play() const
{
    return set([](Object& o) {
        // Playing a sprite that already runs overwrites its start time, so the sequence begins
        // again.
        if (auto* sprite = std::get_if<Object::Sprite>(&o.content))
            sprite->started = o.stage.clock_.now();
    });
}

Node Node::stop() const
{
    return set([](Object& o) {
        if (auto* sprite = std::get_if<Object::Sprite>(&o.content))
            sprite->started.reset();
    });
}

Node Node::setHitTestable(bool hitTestable) const
{
    return set([&](Object& o) { o.hitTestable = hitTestable; });
}
bool Node::isHitTestable() const
{
    return get([](Object& o) { return o.hitTestable; });
}
Node Node::onTouch(TouchListener listener) const
{
    return set([&](Object& o) { o.listener = std::move(listener); });
}
Node Node::onRelease(Action action) const
{
    // This fills the object's single listener slot, so it replaces whatever onTouch or
    // swallowTouches had put there.
    return onTouch([action = std::move(action)](const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            action();
        return true;
    });
}
Node Node::swallowTouches() const
{
    return onTouch([](const Touch&) { return true; });
}
// The stage holds one focus, so this displaces the previous holder; on a removed object it leaves
// the focus as it was.
void Node::takeFocus() const
{
    set([&](Object& o) { o.stage.focus_ = *this; });
}
bool Node::hasFocus() const
{
    // Two empty handles compare equal, so without the check in get a removed object would seem to
    // hold an empty focus.
    return get([&](Object& o) { return o.stage.focus_ == *this; });
}
bool Node::isOnTopAt(Vec2 point) const
{
    // Here too, get keeps a removed object from matching an empty answer.
    return get([&](Object& o) { return o.stage.listenerAt(point) == *this; });
}

} // namespace tesk
