#include "desktop/graphics/renderer.h"

#include "desktop/graphics/letterbox.h"
#include "desktop/graphics/masks.h"
#include "desktop/text/pango_typesetter.h"

#include <fmt/core.h>

#include <malloc.h>
#include <numbers>

namespace tesk {
namespace {

constexpr std::size_t cacheBudget = 76 << 20; // fourteen full-screen pictures
constexpr std::size_t decodersAhead = 2;
constexpr double pixelsPerUnit = 3;    // of the game's pictures
constexpr double largestRaster = 4096; // pixels a side, for texts and shapes
constexpr int warmUpSide = 4;          // a power of two, and one less is none

// Pictures are megabytes each, and come and go on several threads. Left to itself the allocator learns to
// keep such blocks in its heaps, which then grow to several times the size of the cache.
void returnFreedPictures()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
#endif
}

bool isUpright(const Transform& t)
{
    constexpr double negligible = 1e-9;
    return std::abs(t.b) < negligible && std::abs(t.c) < negligible;
}

// How much a transform stretches its own x and y axes.
Vec2 stretchOf(const Transform& t)
{
    return {std::hypot(t.a, t.b), std::hypot(t.c, t.d)};
}

// From the unit square to the rectangle.
Transform onto(const Rect& rect)
{
    return {rect.width, 0, 0, rect.height, rect.left, rect.top};
}

// Edges that meet in content units meet on the same pixel, so abutting pictures show no seam.
double snap(double pixel)
{
    constexpr double roundingNoise = 1e-6;
    return std::floor(pixel + 0.5 + roundingNoise);
}

// An upright thing keeps at least one pixel, or a thin line would come and go with the window's size.
SDL_Rect snapped(const Rect& r)
{
    const auto extent = [](double from, double to) { return std::max(int(snap(to) - snap(from)), 1); };
    return {int(snap(r.left)), int(snap(r.top)), extent(r.left, r.right()), extent(r.top, r.bottom())};
}

SDL_Color toSdl(const Color& c)
{
    const auto byte = [](double value) { return Uint8(std::lround(255 * std::clamp(value, 0.0, 1.0))); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

bool isBlackFill(const DrawItem& item)
{
    return std::holds_alternative<ShapeDraw>(item.what) && item.color.r == 0 && item.color.g == 0 &&
           item.color.b == 0;
}

bool isReady(const std::future<Mipmap>& job)
{
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const std::string* pictureOf(const DrawItem& item)
{
    if (const auto* picture = std::get_if<PictureDraw>(&item.what))
        return &picture->path;
    if (const auto* emitter = std::get_if<ParticlesDraw>(&item.what))
        return &emitter->texture;
    return nullptr;
}

} // namespace

Renderer::Renderer(SDL_Renderer* target, Resources& resources, PangoTypesetter& typesetter, Masks& masks,
                   Pace pace)
    : target_(target), resources_(resources), typesetter_(typesetter), masks_(masks), pace_(pace),
      cache_(cacheBudget)
{
    returnFreedPictures();
}

void Renderer::draw(const DisplayList& list)
{
    PixelSize screen;
    SDL_GetRendererOutputSize(target_, &screen.width, &screen.height);
    view_ = letterbox(screen);
    cache_.beginFrame();
    cache_.counts.stalls.clear();
    cache_.counts.firstUses.clear();

    std::span<const DrawItem> items = list;
    const auto cover =
        std::find_if(list.rbegin(), list.rend(), [&](auto& item) { return hidesAllBelow(item); });
    if (cover != list.rend())
        items = items.last(std::size_t(cover - list.rbegin()) + 1);
    // A plain black cover is what the clear paints already. Left out, it spares the first frame, the splash,
    // a way of drawing that the driver may have to build first.
    if (!items.empty() && isBlackFill(items.front()) && hidesAllBelow(items.front()))
        items = items.subspan(1);
    if (pace_ == Pace::keepsTime)
        listCovered(std::span(list).first(list.size() - items.size()));
    decodeMissingPictures(items);

    content_ = snapped(view_.bounds(screenRect));
    SDL_SetRenderDrawColor(target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(target_);
    SDL_RenderSetClipRect(target_, &content_);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    for (const DrawItem& item : items)
        if (const Rect area = item.transform.bounds(item.box); area.width > 0 && area.height > 0)
            std::visit([&](const auto& what) { draw(item, what); }, item.what);
    SDL_RenderFlush(target_);
    cache_.trim();
    hasDrawn_ = true;
}

bool Renderer::hidesAllBelow(const DrawItem& item)
{
    const Rect area = item.transform.bounds(item.box);
    if (item.color.a < 1 || item.mask || !isUpright(item.transform) || !area.contains({0, 0}) ||
        !area.contains({W, H}))
        return false;
    if (const auto* picture = std::get_if<PictureDraw>(&item.what))
        return picture->path.ends_with(".jpg") && resources_.find(picture->path);
    const auto* shape = std::get_if<ShapeDraw>(&item.what);
    return shape && shape->cornerRadius == 0;
}

bool Renderer::prepare(const std::vector<std::string>& paths)
{
    std::vector<std::string> wanted = covered_;
    wanted.insert(wanted.end(), paths.begin(), paths.end());
    if (wanted != upcoming_) {
        upcoming_ = std::move(wanted);
        waiting_.clear();
        std::ranges::copy_if(upcoming_, std::back_inserter(waiting_),
                             [&](auto& path) { return !cache_.find(path); });
    }
    // One texture a call, so that the caller can see to its events in between.
    const auto done = std::ranges::find_if(decoding_, [](const auto& job) { return isReady(job.second); });
    if (done != decoding_.end()) {
        ++cache_.counts.decodesAhead;
        if (Mipmap& mipmap = finishDecoding(done->first); !mipmap.empty())
            mipmap.texture(target_, mipmap.levelFor(mipmap.size() * (view_.a / pixelsPerUnit)),
                           cache_.counts);
        if (!cache_.trim())
            waiting_.clear();
    }
    for (; !waiting_.empty() && decoding_.size() < decodersAhead; waiting_.pop_front())
        startDecoding(waiting_.front());
    redrawDue_ |= cache_.takeArrivals(target_);
    const bool warmsUp = pace_ == Pace::keepsTime && hasDrawn_ && !isWarmedUp();
    if (warmsUp)
        warmUp(warmedUp_++);
    return !decoding_.empty() || cache_.isMakingAhead() || warmsUp;
}

// What the driver builds on first use it builds as the driver's own calls come, so a call is timed with what
// was queued before it already done, and itself done at the end.
template <class Call>
void Renderer::issue(const RenderState& state, const Call& call)
{
    const auto news = states_.use(state);
    if (!news)
        return call();
    SDL_RenderFlush(target_);
    const auto start = std::chrono::steady_clock::now();
    call();
    SDL_RenderFlush(target_);
    cache_.counts.msFirstUses +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    cache_.counts.firstUses.push_back(*news);
}

// Draws in that state followed by each state in turn, and in each state followed by it, into a few pixels
// at the corner of the content area. The next frame paints over them before it is shown.
void Renderer::warmUp(int first)
{
    const auto start = std::chrono::steady_clock::now();
    if (warmUpTextures_.empty())
        for (const int side : {warmUpSide, warmUpSide - 1})
            for (const int other : {warmUpSide, warmUpSide - 1})
                warmUpTextures_.push_back(makeTexture(target_, Image(side, other, {255, 255, 255, 255})));
    const SDL_Rect corner{content_.x, content_.y, warmUpSide, warmUpSide};
    SDL_RenderSetClipRect(target_, &corner);
    const auto draw = [&](const RenderState& state) {
        states_.use(state);
        const SDL_Color color{255, 255, 255, Uint8(state.tinted ? 128 : 255)};
        if (state.call == RenderState::Call::fill) {
            SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(target_, &corner);
            return;
        }
        SDL_Texture* texture =
            warmUpTextures_.at(std::size_t(2 * !state.wideIsPowerOfTwo + !state.tallIsPowerOfTwo)).get();
        SDL_SetTextureBlendMode(texture, state.blend);
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        const SDL_FRect area{float(corner.x) + 0.5f, float(corner.y) + 0.25f, 2.5f, 2.5f};
        switch (state.call) {
        case RenderState::Call::wholePixels: SDL_RenderCopy(target_, texture, nullptr, &corner); break;
        case RenderState::Call::fractional: SDL_RenderCopyF(target_, texture, nullptr, &area); break;
        default: SDL_RenderCopyExF(target_, texture, nullptr, &area, 30, nullptr, SDL_FLIP_NONE); break;
        }
    };
    const RenderState state = RenderState::at(first);
    for (int other = 0; other < RenderState::count; ++other) {
        draw(state);
        draw(RenderState::at(other));
    }
    // Reading a pixel back has the driver carry out what was asked at once. Otherwise it would hold all the
    // rows until the next frame is shown, and keep the memory that they took for good.
    Pixel pixel;
    const SDL_Rect one{corner.x, corner.y, 1, 1};
    SDL_RenderReadPixels(target_, &one, sdl::pixelFormat, &pixel, sizeof pixel);
    SDL_RenderSetClipRect(target_, &content_);
    if (isWarmedUp())
        warmUpTextures_.clear();
    cache_.counts.msWarmingUp +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::startDecoding(const std::string& path)
{
    if (cache_.find(path) || decoding_.contains(path))
        return;
    if (const auto file = resources_.find(path))
        decoding_[path] =
            std::async(std::launch::async, [file] { return Mipmap(Image::load(*file), *file); });
}

Mipmap& Renderer::finishDecoding(const std::string& path)
{
    auto job = decoding_.extract(path);
    return cache_.insert(job.key(), job.mapped().get()).mipmap;
}

// What a curtain hides is seen when it lifts, so it is made ready behind it, before all else, and kept there.
void Renderer::listCovered(std::span<const DrawItem> items)
{
    covered_.clear();
    for (const DrawItem& item : items)
        if (const std::string* path = pictureOf(item); path && !cache_.find(*path))
            covered_.push_back(*path);
}

// Side by side.
void Renderer::decodeMissingPictures(std::span<const DrawItem> items)
{
    for (const DrawItem& item : items)
        if (const std::string* path = pictureOf(item))
            startDecoding(*path);
    const auto start = std::chrono::steady_clock::now();
    for (const DrawItem& item : items)
        if (const std::string* path = pictureOf(item); path && decoding_.contains(*path)) {
            finishDecoding(*path);
            ++cache_.counts.decodesWaitedFor;
            cache_.counts.stalls.push_back(*path);
        }
    cache_.counts.msWaited +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::draw(const DrawItem& item, const PictureDraw& picture)
{
    if (auto* entry = cache_.find(picture.path))
        drawImage(entry->mipmap, {item.box, view_ * item.transform, item.color, picture.source}, item.mask);
}

void Renderer::draw(const DrawItem& item, const ShapeDraw& shape)
{
    const Transform toScreen = view_ * item.transform;
    if (shape.cornerRadius == 0 && isUpright(toScreen) && !item.mask) {
        const SDL_Rect area = snapped(toScreen.bounds(item.box));
        const SDL_Color color = toSdl(item.color);
        SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
        issue(RenderState::fill(color.a < SDL_ALPHA_OPAQUE), [&] { SDL_RenderFillRect(target_, &area); });
        return;
    }

    const Vec2 stretch = stretchOf(toScreen);
    const double scale =
        std::min(std::max(stretch.x, stretch.y), largestRaster / std::max(item.box.width, item.box.height));
    const SDL_Rect size = snapped({0, 0, item.box.width * scale, item.box.height * scale});
    const double radius = shape.cornerRadius * scale;
    const std::string key = fmt::format("shape {} {} {:.1f}", size.w, size.h, radius);
    auto* entry = cache_.find(key);
    if (!entry) {
        entry = &cache_.insert(key, Mipmap(Image::roundedRect(size.w, size.h, radius)));
        ++cache_.counts.shapes;
    }

    const Rect withClearRim{-1.0 / size.w, -1.0 / size.h, 1 + 2.0 / size.w, 1 + 2.0 / size.h};
    drawImage(entry->mipmap, {onto(item.box).bounds(withClearRim), toScreen, item.color}, item.mask);
}

void Renderer::draw(const DrawItem& item, const TextDraw& text)
{
    if (text.text.empty())
        return;
    // A text that a tween scales is set once for each doubling of its size, not once a frame.
    const Vec2 stretch = stretchOf(item.transform);
    const double doublings = std::ceil(std::log2(std::max(stretch.x, stretch.y)) - 0.01);
    const double scale =
        std::min(view_.a * std::exp2(doublings), largestRaster / std::max(item.box.width, item.box.height));

    const TextStyle& style = text.style;
    const std::string key = fmt::format("text {} {} {} {} {} {} {} {}", scale, style.font, style.size,
                                        style.width, style.height, int(style.align), style.bold, text.text);
    auto* entry = cache_.find(key);
    if (!entry) {
        auto raster = typesetter_.rasterise(text.text, style, scale);
        entry = &cache_.insert(key, Mipmap(std::move(raster.image)), raster.box);
        ++cache_.counts.texts;
    }
    const Rect box{item.box.left + entry->box.left, item.box.top + entry->box.top, entry->box.width,
                   entry->box.height};
    drawImage(entry->mipmap, {box, view_ * item.transform, item.color}, item.mask);
}

void Renderer::draw(const DrawItem& item, const ParticlesDraw& emitter)
{
    auto* entry = cache_.find(emitter.texture);
    if (!entry)
        return;
    const Transform toScreen = view_ * item.transform;
    const Color& tint = item.color;
    for (const auto& [centre, size, rotation, color] : emitter.particles)
        drawImage(entry->mipmap,
                  {.box = {-size / 2, -size / 2, size, size},
                   .toScreen = toScreen * Transform::of(centre, rotation, {1, 1}),
                   .color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a},
                   .snaps = false},
                  item.mask, emitter.additive);
}

void Renderer::drawImage(Mipmap& mipmap, const Quad& quad, const std::optional<MaskDraw>& mask, bool additive)
{
    if (mipmap.empty())
        return;
    const Vec2 wholeImage = stretchOf(quad.toScreen * onto(quad.box) * onto(quad.source).inverse());
    int level = mipmap.levelFor(wholeImage);
    const SDL_BlendMode blend = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (mask) {
        // The piece under the mask is cut from the pixels, which a large picture lets go of once it has a
        // texture. They are read again on another thread, and the piece is drawn when they come.
        mipmap.keepPixels();
        if (pace_ == Pace::keepsTime && !mipmap.hasPixels(level)) {
            mipmap.makeAhead(level);
            return;
        }
        return drawMasked(mipmap.image(level, cache_.counts), quad, *mask, blend);
    }
    if (const auto standIn = mipmap.nearestTexture(level);
        pace_ == Pace::keepsTime && standIn && !mipmap.isAtHand(level)) {
        mipmap.makeAhead(level);
        level = *standIn;
        ++cache_.counts.standIns;
    }

    SDL_Texture* texture = mipmap.texture(target_, level, cache_.counts);
    const bool covers = mipmap.opaque() && quad.color.a >= 1 && !additive && isUpright(quad.toScreen);
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : blend);
    // Software OpenGL pays for every pixel that it blends, clear or not. The cut is exact only where the
    // renderer places a quad to a fraction of a pixel, which a screenshot's does not.
    Quad inked = quad;
    if (pace_ == Pace::keepsTime)
        inked.ink = mipmap.ink();
    drawQuad(texture, inked);
}

// SDL has no blend mode for this that all of its renderers support, so the mask goes into the alpha of a
// copy of the piece of the image that lies under it.
void Renderer::drawMasked(const Image& image, Quad quad, const MaskDraw& mask, SDL_BlendMode blend)
{
    const Transform toPixels = onto({0, 0, double(image.width), double(image.height)});
    const Transform imageToBox = onto(quad.box) * (toPixels * onto(quad.source)).inverse();
    const Transform imageToMask =
        (view_ * mask.transform * onto(mask.box)).inverse() * quad.toScreen * imageToBox;
    const SDL_Rect source = snapped(toPixels.bounds(quad.source));
    const SDL_Rect underMask = snapped(imageToMask.inverse().bounds({0, 0, 1, 1}));
    SDL_Rect cut;
    if (!SDL_IntersectRect(&source, &underMask, &cut))
        return;

    const Image& light = masks_.image(mask.path);
    Image piece(cut.w, cut.h);
    for (int y = 0; y < cut.h; ++y)
        for (int x = 0; x < cut.w; ++x) {
            Pixel& pixel = piece.at(x, y) = image.at(cut.x + x, cut.y + y);
            pixel.a =
                std::uint8_t(pixel.a * light.lightAt(imageToMask({cut.x + x + 0.5, cut.y + y + 0.5})) + 0.5);
        }
    const sdl::Texture texture = makeTexture(target_, piece);
    ++cache_.counts.maskedPieces;
    ++cache_.counts.uploads;
    cache_.counts.uploadBytes += piece.pixels.size() * sizeof(Pixel);
    SDL_SetTextureBlendMode(texture.get(), blend);
    quad.box = imageToBox.bounds({double(cut.x), double(cut.y), double(cut.w), double(cut.h)});
    quad.source = {0, 0, 1, 1};
    drawQuad(texture.get(), quad);
}

// Not as triangles: SDL's software renderer draws those unfiltered, and crashes on large ones. The price
// is that a turned object inside an unevenly scaled group is not sheared.
void Renderer::drawQuad(SDL_Texture* texture, const Quad& quad)
{
    ++cache_.counts.quads;
    const SDL_Color color = toSdl(quad.color);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);

    PixelSize whole;
    SDL_QueryTexture(texture, nullptr, nullptr, &whole.width, &whole.height);
    const SDL_Rect source =
        snapped(onto({0, 0, double(whole.width), double(whole.height)}).bounds(quad.source));

    const Transform t = quad.toScreen * onto(quad.box);
    if (quad.snaps && isUpright(t) && t.a > 0 && t.d > 0) {
        const SDL_Rect area = snapped(quad.toScreen.bounds(quad.box));
        drawInkedPart(texture, quad.ink, whole, source, area, color);
        return;
    }
    const Vec2 size = stretchOf(t);
    cache_.counts.pixelsCovered += size.x * size.y;
    const Vec2 corner = t(anchor::centre) - size * 0.5;
    const SDL_FRect area{float(corner.x), float(corner.y), float(size.x), float(size.y)};
    const double degrees = std::atan2(t.b, t.a) * 180 / std::numbers::pi;
    const bool isMirrored = t.a * t.d < t.b * t.c;
    issue(RenderState::ofTexture(RenderState::Call::turned, texture, color), [&] {
        SDL_RenderCopyExF(target_, texture, &source, &area, degrees, nullptr,
                          isMirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    });
}

// The texels that hold ink, at exactly the place and scale that they have in the whole.
void Renderer::drawInkedPart(SDL_Texture* texture, const Rect& ink, PixelSize whole, const SDL_Rect& source,
                             const SDL_Rect& area, SDL_Color color)
{
    const int left = std::max(source.x, int(std::floor(ink.left * whole.width)));
    const int top = std::max(source.y, int(std::floor(ink.top * whole.height)));
    const int right = std::min(source.x + source.w, int(std::ceil(ink.right() * whole.width)));
    const int bottom = std::min(source.y + source.h, int(std::ceil(ink.bottom() * whole.height)));
    if (right <= left || bottom <= top)
        return;
    const SDL_Rect part{left, top, right - left, bottom - top};
    if (SDL_RectEquals(&part, &source)) {
        cache_.counts.pixelsCovered += double(area.w) * area.h;
        issue(RenderState::ofTexture(RenderState::Call::wholePixels, texture, color),
              [&] { SDL_RenderCopy(target_, texture, &source, &area); });
        return;
    }
    const double xScale = double(area.w) / source.w, yScale = double(area.h) / source.h;
    const SDL_FRect onScreen{float(area.x + (left - source.x) * xScale),
                             float(area.y + (top - source.y) * yScale), float(part.w * xScale),
                             float(part.h * yScale)};
    cache_.counts.pixelsCovered += double(onScreen.w) * onScreen.h;
    issue(RenderState::ofTexture(RenderState::Call::fractional, texture, color),
          [&] { SDL_RenderCopyF(target_, texture, &part, &onScreen); });
}

} // namespace tesk
