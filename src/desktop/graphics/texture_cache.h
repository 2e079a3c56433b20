// Images and their textures, by key. Beyond its budget the cache lets go of what was drawn longest ago.
#pragma once

#include "desktop/graphics/sdl.h"

#include <deque>
#include <map>

namespace tesk {

sdl::Texture makeTexture(SDL_Renderer* renderer, const Image& image);

// An image with copies at half its size, a quarter and so on, each made when it is first needed.
// A filter that shrinks by more than half skips pixels, and fine lines would shimmer.
class Mipmap {
public:
    struct Level {
        Image image;
        sdl::Texture texture{};
    };

    explicit Mipmap(Image image) { levels_.push_back({std::move(image)}); }

    const Image& original() const { return levels_.front().image; }
    // The smallest copy that is no smaller than `pixels`.
    Level& levelFor(Vec2 pixels);
    std::size_t bytes() const;

private:
    std::deque<Level> levels_;
};

class TextureCache {
public:
    struct Entry {
        Mipmap mipmap;
        Rect box{}; // where an image that we made ourselves lies in its item
        std::uint64_t lastFrame = 0;
    };

    explicit TextureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    Entry* find(const std::string& key);
    Entry& insert(const std::string& key, Image image, Rect box = {});
    // Until this is called entries stay where they are. Those of the frame itself stay even then.
    void endFrame();
    std::size_t bytes() const;
    void clear() { entries_.clear(); }

private:
    std::size_t budget_;
    std::uint64_t frame_ = 0;
    std::map<std::string, Entry> entries_;
};

} // namespace tesk
