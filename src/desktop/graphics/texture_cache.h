// Images and their textures, by key. Beyond its budget the cache lets go of what was drawn longest ago.
#pragma once

#include "desktop/graphics/sdl.h"

#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tesk {

sdl::Texture makeTexture(SDL_Renderer* renderer, const Image& image);

// The work that drawing has done so far, so that a slow frame can say what it was slow with.
struct DrawCounts {
    int decodesWaitedFor = 0; // pictures that a frame had to wait for
    double msWaited = 0;
    int decodesAhead = 0; // pictures that were ready before any frame asked for them
    int rereads = 0;      // large pictures read again from their files, to make a smaller copy
    int halvings = 0;
    int uploads = 0;
    std::size_t uploadBytes = 0;
    int texts = 0; // laid out and rasterised
    int shapes = 0;
    int maskedPieces = 0;
    int evictions = 0;
    int standIns = 0; // copies drawn in place of one that is being made
    int quads = 0;
    double pixelsCovered = 0; // by all the quads together
    double msFirstUses = 0;   // drawing in a way that the driver had not met, or not after the way before
    double msWarmingUp = 0;   // meeting them all behind the splash
    // Not a sum but the files that the last frame decoded or read again itself, and waited for.
    std::vector<std::string> stalls;
    // Nor this: the ways of drawing that the last frame used first.
    std::vector<std::string> firstUses;

    friend DrawCounts operator-(DrawCounts a, const DrawCounts& b)
    {
        return {a.decodesWaitedFor - b.decodesWaitedFor,
                a.msWaited - b.msWaited,
                a.decodesAhead - b.decodesAhead,
                a.rereads - b.rereads,
                a.halvings - b.halvings,
                a.uploads - b.uploads,
                a.uploadBytes - b.uploadBytes,
                a.texts - b.texts,
                a.shapes - b.shapes,
                a.maskedPieces - b.maskedPieces,
                a.evictions - b.evictions,
                a.standIns - b.standIns,
                a.quads - b.quads,
                a.pixelsCovered - b.pixelsCovered,
                a.msFirstUses - b.msFirstUses,
                a.msWarmingUp - b.msWarmingUp,
                std::move(a.stalls),
                std::move(a.firstUses)};
    }
};

// An image with copies at half its size, a quarter and so on, each made when it is first needed.
// A filter that shrinks by more than half skips pixels, and fine lines would shimmer.
class Mipmap {
public:
    // A large image that names its `file` keeps no pixels beside its texture; it is read again if need be.
    explicit Mipmap(Image image, std::string file = {});

    bool empty() const { return size_.x == 0; }
    bool opaque() const { return opaque_; }
    Vec2 size() const { return size_; }
    // The part that is not wholly clear, with a clear pixel's margin, as fractions of the size.
    Rect ink() const { return ink_; }
    // The smallest copy that is no smaller than `pixels`. Level 0 is the image itself.
    int levelFor(Vec2 pixels) const;
    const Image& image(int level, DrawCounts& counts);
    SDL_Texture* texture(SDL_Renderer* renderer, int level, DrawCounts& counts);
    std::size_t bytes() const;

    // Whether that copy is there, or can be made without reading the file again or halving a large image.
    bool isAtHand(int level) const;
    // Whether its pixels are, for a piece to be cut from them.
    bool hasPixels(int level) const;
    // From now on it keeps its pixels beside its textures, and what is made ahead comes as pixels alone.
    void keepPixels() { keepsPixels_ = true; }
    // The level nearest to that one that has its texture already.
    std::optional<int> nearestTexture(int level) const;
    // Has a copy that is not at hand made on another thread, for `image` or `takeArrivals` to take in.
    void makeAhead(int level);
    bool isMakingAhead() const { return !coming_.empty(); }
    // Makes textures of the copies made ahead that are ready. True if there were any.
    bool takeArrivals(SDL_Renderer* renderer, DrawCounts& counts);

private:
    bool isLarge() const;

    std::string file_;
    Vec2 size_;
    bool opaque_;
    Rect ink_{0, 0, 1, 1};
    bool keepsPixels_ = false;
    std::map<int, Image> images_;
    std::map<int, sdl::Texture> textures_;
    std::size_t textureBytes_ = 0;
    std::map<int, std::future<Image>> coming_;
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
    Entry& insert(const std::string& key, Mipmap mipmap, Rect box = {});
    void beginFrame() { ++frame_; }
    // Until this is called entries stay where they are, and those used since `beginFrame` stay even then.
    // False if these alone are over the budget.
    bool trim();
    std::size_t bytes() const;
    void clear() { entries_.clear(); }
    // Of all the entries.
    bool takeArrivals(SDL_Renderer* renderer);
    bool isMakingAhead() const;

    DrawCounts counts;

private:
    std::size_t budget_;
    std::uint64_t frame_ = 0;
    std::map<std::string, Entry> entries_;
};

} // namespace tesk
