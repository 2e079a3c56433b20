/*
 * Walks the object tree from the back to list what is drawn, and from the front to find what a
 * point hits. Painting hands transform, alpha and mask down from parent to child and looks up the
 * clock only for sprites and emitters. A touch goes to the focused object if there is one, and
 * otherwise to the listeners that the hit test finds, until one of them returns true. The searches
 * for targets use the same hit test, so a point they return is one where a new touch reaches that
 * object first.
 */
#include "engine/stage.h"

#include "engine/object.h"
#include "engine/scheduler.h"

#include <algorithm>
#include <ranges>

namespace tesk {

namespace {

// The box lies around the origin, so that the transform alone carries the mask's centre, rotation
// and scale.
MaskDraw placed(const Mask& mask, const Transform& group)
{
    return {mask.path,
            {-mask.size.x / 2, -mask.size.y / 2, mask.size.x, mask.size.y},
            group * Transform::of(mask.centre, mask.rotation, mask.scale)};
}

// Walks the tree from the bottom and lists what can be seen of it.
class Painter {
public:
    explicit Painter(Ms now) : now_(now) {}

    Stage::Frame frame;

    void paint(const Object& object, const Transform& outer, double alpha, std::optional<MaskDraw> mask)
    {
        alpha *= object.alpha;
        // Alpha multiplies on the way down, so 0.5 inside 0.5 shows at 0.25, and an object at 0
        // hides all that is below it.
        if (alpha <= 0)
            return;
        const Transform transform = outer * object.toParent();
        // An object's own mask takes the place of the one handed down. The parameter is a copy, so
        // siblings keep theirs.
        if (object.mask)
            mask = placed(*object.mask, transform);
        for (const auto& child : object.children)
            paint(*child, transform, alpha, mask);

        // Tested after the children, because they may be on the screen when the object's own box
        // is not.
        if (object.isGroup() || !transform.bounds(object.box()).overlaps(screenRect))
            return;
        Color color = object.fill;
        color.a *= alpha;
        frame.items.push_back({look(object.content), object.box(), transform, color, std::move(mask)});
    }

private:
    decltype(DrawItem::what) look(const Object::Content& content)
    {
        if (const auto* picture = std::get_if<PictureDraw>(&content))
            return *picture;
        if (const auto* text = std::get_if<TextDraw>(&content))
            return *text;
        if (const auto* sprite = std::get_if<Object::Sprite>(&content))
            return look(*sprite);
        if (const auto* emitter = std::get_if<Object::Emitter>(&content))
            return look(*emitter);
        // `std::get` throws for any other alternative, so `paint` has to turn groups away before
        // it asks for a look.
        return std::get<ShapeDraw>(content);
    }

    PictureDraw look(const Object::Sprite& sprite)
    {
        // A sprite that has not started counts as 0ms old: it shows its first frame and does not
        // mark the picture as animated.
        const Ms elapsed = now_ - sprite.started.value_or(now_);
        frame.animated |= sprite.started && !sprite.sequence.isOverAt(elapsed);
        // Frame numbers count from 1, hence the - 1. A number beyond the sheet makes `at` throw.
        const Rect cell = sprite.sheet.frames.at(sprite.sequence.frameAt(elapsed) - 1).rect;
        const Vec2 sheet = sprite.sheet.size;
        // The cell becomes fractions of the sheet: a left edge of 64 on a sheet 256 wide gives
        // 0.25, whatever the picture's real resolution.
        return {sprite.sheet.path,
                {cell.left / sheet.x, cell.top / sheet.y, cell.width / sheet.x, cell.height / sheet.y}};
    }

    ParticlesDraw look(const Object::Emitter& emitter)
    {
        frame.animated = true;
        const EmitterParams& params = emitter.params;
        return {params.texture, params.additive, params.particlesAt(now_, emitter.seed)};
    }

    Ms now_;
};

// What an object shows and what its children show, but for children that are hidden themselves.
void listPictures(const Object& object, std::vector<std::string>& paths)
{
    if (const auto* picture = std::get_if<PictureDraw>(&object.content))
        paths.push_back(picture->path);
    else if (const auto* sprite = std::get_if<Object::Sprite>(&object.content))
        paths.push_back(sprite->sheet.path);
    else if (const auto* emitter = std::get_if<Object::Emitter>(&object.content))
        paths.push_back(emitter->params.texture);
    // Only the children's alpha is tested. The object that a tween brings in may itself still be
    // at 0 and must be listed all the same.
    for (const auto& child : object.children)
        if (child->alpha > 0)
            listPictures(*child, paths);
}

// Emitters are few and their textures small, and one should be in full flow the moment it shows.
void listEmitterTextures(const Object& object, std::vector<std::string>& paths)
{
    if (const auto* emitter = std::get_if<Object::Emitter>(&object.content))
        paths.push_back(emitter->params.texture);
    for (const auto& child : object.children)
        listEmitterTextures(*child, paths);
}

bool passesMask(const Mask& mask, Vec2 point, MaskReader& masks)
{
    // The point is already in the coordinates of the mask's owner, so the mask is placed with no
    // outer transform.
    const MaskDraw drawn = placed(mask, {});
    const Vec2 p = drawn.transform.inverse()(point);
    // `p` runs from minus half to plus half the size, so adding 0.5 gives a fraction: -25 on a
    // mask 100 wide becomes 0.25. The box test comes first and keeps the fractions within the
    // picture.
    return drawn.box.contains(p) &&
           masks.letsThrough(mask.path, {p.x / mask.size.x + 0.5, p.y / mask.size.y + 0.5});
}

// Lists the listening objects under a point, given in the parent's coordinates, in the order in which they
// hear of a touch: from the top down, with each hit followed by the groups around it.
void hitTest(Object& object, Vec2 point, MaskReader& masks, std::vector<Object*>& hits)
{
    // A hidden group ends the walk here, while a hidden object that is marked `hitTestable` can
    // still be touched.
    if (object.alpha <= 0 && (object.isGroup() || !object.hitTestable))
        return;
    point = object.toParent().inverse()(point);
    if (object.mask && !passesMask(*object.mask, point, masks))
        return;
    // The last child is painted last and so lies on top. It has to be asked first.
    for (const auto& child : object.children | std::views::reverse)
        hitTest(*child, point, masks, hits);

    if (object.isGroup() || !object.box().contains(point))
        return;
    // A group is listed once, right after its topmost hit: with overlapping buttons A and B in a
    // group, B in front, the order is B, group, A.
    for (Object* hearer = &object; hearer; hearer = hearer->parent)
        if (hearer->listener && std::ranges::find(hits, hearer) == hits.end())
            hits.push_back(hearer);
}

void listNamedListeners(Object& object, std::vector<Node>& found)
{
    if (object.alpha <= 0 && !object.hitTestable)
        return;
    for (const auto& child : object.children | std::views::reverse)
        listNamedListeners(*child, found);
    if (object.listener && !object.id.empty())
        found.emplace_back(object.weak_from_this());
}

} // namespace

// Members are built in the order of their declaration, so `top_` must stay declared before the two
// groups made in it. The overlay is added second, which puts it above the root.
Stage::Stage(Resources& resources, Typesetter& typesetter, MaskReader& masks, const Scheduler& clock,
             Random& random)
    : resources_(resources), typesetter_(typesetter), masks_(masks), clock_(clock), random_(random),
      top_(std::make_shared<Object>(*this, Object::Group{}, Rect{})), root_(Node(top_).addGroup()),
      overlay_(Node(top_).addGroup())
{
}

Stage::Frame Stage::frame() const
{
    Painter painter(clock_.now());
    painter.paint(*top_, {}, 1, std::nullopt);
    Frame frame = std::move(painter.frame);
    // The nodes hold no objects alive, so one whose object has gone is passed over.
    for (const Node& node : clock_.tweenedIntoView())
        if (const auto object = node.object_.lock())
            listPictures(*object, frame.upcoming);
    std::erase(frame.upcoming, std::string());
    frame.upcoming.insert(frame.upcoming.end(), upcoming.begin(), upcoming.end());
    listEmitterTextures(*top_, frame.upcoming);
    return frame;
}

void Stage::touch(const Touch& touch)
{
    // A new press is never bound to the focus of an earlier one, even if that one's end was not
    // heard.
    if (touch.phase == TouchPhase::began)
        focus_ = {};
    // The list is complete before the first listener runs, so a listener that takes the focus or
    // changes the tree does not disturb the loop.
    for (const Node& node : focus_ ? std::vector{focus_} : listenersAt(touch.at)) {
        // A copy, and no hold on the object: a listener may replace itself or remove its object.
        const TouchListener listener = node ? node.object_.lock()->listener : nullptr;
        if (listener && listener(touch))
            break;
    }
    // Cleared only after the listeners have run, because they ask for the focus while they handle
    // the end of a touch.
    if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled)
        focus_ = {};
}

std::vector<Node> Stage::listenersAt(Vec2 point) const
{
    // Bare pointers are enough during the walk, which runs no listeners. The callers get weak
    // handles, as objects may go while they hold them.
    std::vector<Object*> hits;
    hitTest(*top_, point, masks_, hits);
    std::vector<Node> nodes;
    for (Object* hit : hits)
        nodes.emplace_back(hit->weak_from_this());
    return nodes;
}

Node Stage::listenerAt(Vec2 point) const
{
    const auto listeners = listenersAt(point);
    return listeners.empty() ? Node() : listeners.front();
}

std::vector<Stage::Target> Stage::targets() const
{
    std::vector<Target> targets;
    for (const Node& node : namedListeners())
        if (const auto point = pointOnTop(node))
            targets.push_back({node.id(), *point});
    return targets;
}

std::vector<Node> Stage::namedListeners() const
{
    std::vector<Node> found;
    listNamedListeners(*top_, found);
    return found;
}

std::optional<Vec2> Stage::pointOnTop(const std::string& name) const
{
    // Several objects may share a name. The first of them with a reachable point decides.
    for (const Node& node : namedListeners())
        if (node.id() == name)
            if (const auto point = pointOnTop(node))
                return point;
    return std::nullopt;
}

// Tries the middle of the object's part of the screen, and then ever finer grids over it.
std::optional<Vec2> Stage::pointOnTop(const Node& node) const
{
    const Rect bounds = node.contentBounds();
    if (!bounds.overlaps(screenRect))
        return std::nullopt;
    const Vec2 from{std::max(bounds.left, 0.0), std::max(bounds.top, 0.0)};
    const Vec2 size = Vec2{std::min(bounds.right(), W), std::min(bounds.bottom(), H)} - from;
    // Each grid is tried at the middles of its cells: with a width of 80 and 4 cells, the first
    // column is at 80 * 0.5 / 4 = 10. A fully covered object costs all 1 + 16 + 144 = 161 hit
    // tests.
    for (const int cells : {1, 4, 12})
        for (int row = 0; row < cells; ++row)
            for (int column = 0; column < cells; ++column) {
                const Vec2 point = from + Vec2{size.x * (column + 0.5), size.y * (row + 0.5)} * (1.0 / cells);
                if (listenerAt(point) == node)
                    return point;
            }
    return std::nullopt;
}

} // namespace tesk
