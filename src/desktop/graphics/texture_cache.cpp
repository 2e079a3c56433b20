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

Mipmap::Level& Mipmap::levelFor(Vec2 pixels)
{
    for (std::size_t n = 0;; ++n) {
        const Image& image = levels_[n].image;
        if (image.width < 2 * std::max(pixels.x, 1.0) || image.height < 2 * std::max(pixels.y, 1.0))
            return levels_[n];
        if (n + 1 == levels_.size())
            levels_.push_back({image.halved()});
    }
}

std::size_t Mipmap::bytes() const
{
    std::size_t total = 0;
    for (const Level& level : levels_)
        total += level.image.pixels.size() * sizeof(Pixel) * (level.texture ? 2 : 1);
    return total;
}

TextureCache::Entry* TextureCache::find(const std::string& key)
{
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return nullptr;
    found->second.lastFrame = frame_;
    return &found->second;
}

TextureCache::Entry& TextureCache::insert(const std::string& key, Image image, Rect box)
{
    return entries_.insert_or_assign(key, Entry{Mipmap(std::move(image)), box, frame_}).first->second;
}

std::size_t TextureCache::bytes() const
{
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_)
        total += entry.mipmap.bytes();
    return total;
}

void TextureCache::endFrame()
{
    std::size_t total = bytes();
    while (total > budget_) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& pair) { return pair.second.lastFrame; });
        if (oldest->second.lastFrame == frame_)
            break;
        total -= oldest->second.mipmap.bytes();
        entries_.erase(oldest);
    }
    ++frame_;
}

} // namespace tesk
