/*
 * Turns decoded images into textures at the size a draw needs, and keeps their memory within a
 * budget. A request for a level looks first at the textures, then at a copy made on another
 * thread, then at the pixels held, and at last halves a larger copy or reads the file. Finding or
 * inserting an entry stamps it with the current frame, and trimming goes by those stamps.
 */
#include "desktop/graphics/texture_cache.h"

#include <algorithm>

namespace tesk {

sdl::Texture makeTexture(SDL_Renderer* renderer, const Image& image)
{
    sdl::Texture texture(
        SDL_CreateTexture(renderer, sdl::pixelFormat, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.pitch());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

namespace {

// `right` and `bottom` lie one past the last visible pixel. With columns 3 to 5 visible in a width
// of 10, 3 and 6 widen to 2 and 7, so the result starts at 0.2 and is 0.5 wide.
Rect inkOf(const Image& image)
{
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).a != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    if (right <= left)
        return {};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, image.width);
    bottom = std::min(bottom + 1, image.height);
    const double w = image.width, h = image.height;
    return {left / w, top / h, (right - left) / w, (bottom - top) / h};
}

} // namespace

Mipmap::Mipmap(Image image, std::string file)
    : file_(std::move(file)), size_{double(image.width), double(image.height)}, opaque_(image.opaque)
{
    // The scan must come before the image is moved away.
    if (!opaque_ && !image.empty())
        ink_ = inkOf(image);
    images_[0] = std::move(image);
}

// For a 1000x800 image and a wish for 300x200, 500x400 is enough but 250x200 is too narrow, so the
// level is 1. The floor of one pixel ends the loop when the wish is zero.
int Mipmap::levelFor(Vec2 pixels) const
{
    int level = 0;
    for (Vec2 half = size_ * 0.5; half.x >= std::max(pixels.x, 1.0) && half.y >= std::max(pixels.y, 1.0);
         half = half * 0.5)
        ++level;
    return level;
}

namespace {

constexpr double largePixels = 512 * 512;

bool isReady(const std::future<Image>& job)
{
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

bool Mipmap::isLarge() const
{
    return !file_.empty() && size_.x * size_.y > largePixels;
}

const Image& Mipmap::image(int level, DrawCounts& counts)
{
    // Waits if the job is still running.
    if (auto job = coming_.extract(level))
        images_[level] = job.mapped().get();
    if (!images_.contains(level)) {
        ++(level == 0 ? counts.rereads : counts.halvings);
        if (level == 0)
            counts.stalls.push_back(file_);
        // Level 0 is absent only once texture() has dropped a large picture's pixels, so there is
        // a file to read. Other levels recurse towards 0 and keep each copy made on the way.
        images_[level] = level == 0 ? Image::load(file_) : image(level - 1, counts).halved();
    }
    return images_[level];
}

SDL_Texture* Mipmap::texture(SDL_Renderer* renderer, int level, DrawCounts& counts)
{
    if (!textures_.contains(level)) {
        const Image& pixels = image(level, counts);
        textures_[level] = makeTexture(renderer, pixels);
        textureBytes_ += pixels.pixels.size() * sizeof(Pixel);
        ++counts.uploads;
        counts.uploadBytes += pixels.pixels.size() * sizeof(Pixel);
        // `pixels` refers into images_, so this must follow its last use.
        if (isLarge() && !keepsPixels_)
            images_.clear();
    }
    return textures_[level].get();
}

std::size_t Mipmap::bytes() const
{
    std::size_t total = textureBytes_;
    for (const auto& [level, image] : images_)
        total += image.pixels.size() * sizeof(Pixel);
    return total;
}

bool Mipmap::isAtHand(int level) const
{
    return textures_.contains(level) || hasPixels(level);
}

bool Mipmap::hasPixels(int level) const
{
    return !isLarge() || images_.contains(level);
}

// A tie goes to the larger copy, as levels come in rising order: with textures at 0 and 2, level 1
// gets 0.
std::optional<int> Mipmap::nearestTexture(int level) const
{
    std::optional<int> nearest;
    for (const auto& [at, texture] : textures_)
        if (!nearest || std::abs(at - level) < std::abs(*nearest - level))
            nearest = at;
    return nearest;
}

void Mipmap::makeAhead(int level)
{
    if ((keepsPixels_ ? hasPixels(level) : isAtHand(level)) || coming_.contains(level))
        return;
    // The job owns a copy of the file name and touches nothing of this object. Destroying its
    // future waits for the thread, so erasing an entry can block.
    coming_[level] = std::async(std::launch::async, [file = file_, level] {
        Image image = Image::load(file);
        for (int halved = 0; halved < level && !image.empty(); ++halved)
            image = image.halved();
        return image;
    });
}

bool Mipmap::takeArrivals(SDL_Renderer* renderer, DrawCounts& counts)
{
    // Listed first, because image() and texture() take jobs out of coming_, which must not happen
    // while looping over it.
    std::vector<int> ready;
    for (const auto& [level, job] : coming_)
        if (isReady(job))
            ready.push_back(level);
    for (const int level : ready)
        if (keepsPixels_)
            image(level, counts);
        else
            texture(renderer, level, counts);
    return !ready.empty();
}

TextureCache::Entry* TextureCache::find(const std::string& key)
{
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return nullptr;
    found->second.lastFrame = frame_;
    return &found->second;
}

TextureCache::Entry& TextureCache::insert(const std::string& key, Mipmap mipmap, Rect box)
{
    return entries_.insert_or_assign(key, Entry{std::move(mipmap), box, frame_}).first->second;
}

std::size_t TextureCache::bytes() const
{
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_)
        total += entry.mipmap.bytes();
    return total;
}

bool TextureCache::takeArrivals(SDL_Renderer* renderer)
{
    bool any = false;
    // Unlike any_of, |= does not stop at the first entry with arrivals.
    for (auto& [key, entry] : entries_)
        any |= entry.mipmap.takeArrivals(renderer, counts);
    return any;
}

bool TextureCache::isMakingAhead() const
{
    return std::ranges::any_of(entries_,
                               [](const auto& entry) { return entry.second.mipmap.isMakingAhead(); });
}

bool TextureCache::trim()
{
    std::size_t total = bytes();
    while (total > budget_) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& pair) { return pair.second.lastFrame; });
        // If even the oldest entry was used in this frame, so were all the others.
        if (oldest->second.lastFrame == frame_)
            return false;
        total -= oldest->second.mipmap.bytes();
        entries_.erase(oldest);
        ++counts.evictions;
    }
    return true;
}

} // namespace tesk
