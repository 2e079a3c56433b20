// Draws display lists with an SDL renderer: the graphics card's in a window, SDL's own for a screenshot.
#pragma once

#include "desktop/graphics/render_states.h"
#include "desktop/graphics/texture_cache.h"
#include "desktop/options.h"
#include "engine/display_list.h"

#include <deque>
#include <future>
#include <span>
#include <utility>

namespace tesk {

class Masks;
class PangoTypesetter;
class Resources;

class Renderer {
public:
    // A renderer that keeps time never has a frame wait for a large picture to be read again or halved: the
    // nearest copy at hand stands in until the right one has been made on another thread.
    enum class Pace { exact, keepsTime };

    Renderer(SDL_Renderer* target, Resources& resources, PangoTypesetter& typesetter, Masks& masks,
             Pace pace = Pace::exact);

    // Fills the whole target, with black around the content area.
    void draw(const DisplayList& list);
    // Does a little towards having those pictures ready, the first of them first, and takes in the copies
    // that were made in place of stand-ins. Once a renderer that keeps time has shown its first frame, it
    // also draws a little in each way that it can draw, out of sight, until it has met them all. True while
    // it wants to be called again.
    bool prepare(const std::vector<std::string>& paths);
    bool isWarmedUp() const { return warmedUp_ == RenderState::count; }
    // True once after those copies have come: the frame on show should be drawn again, though it is the same.
    bool takeRedraw() { return std::exchange(redrawDue_, false); }
    // For when the graphics driver has lost its textures.
    void forgetTextures() { cache_.clear(); }
    // The textures, with the decoded images that they are made from.
    std::size_t textureBytes() const { return cache_.bytes(); }
    // All that it has done since it was made.
    const DrawCounts& counts() const { return cache_.counts; }

private:
    // An image, or a cut of it, on its way to the screen.
    struct Quad {
        Rect box;
        Transform toScreen;
        Color color;
        Rect source{0, 0, 1, 1};
        bool snaps = true;    // to whole pixels when upright; a drifting snowflake would jerk
        Rect ink{0, 0, 1, 1}; // of the texture: what lies outside is clear, and need not be drawn
    };

    bool hidesAllBelow(const DrawItem& item);
    void startDecoding(const std::string& path);
    Mipmap& finishDecoding(const std::string& path);
    void listCovered(std::span<const DrawItem> items);
    void decodeMissingPictures(std::span<const DrawItem> items);

    void draw(const DrawItem& item, const PictureDraw& picture);
    void draw(const DrawItem& item, const ShapeDraw& shape);
    void draw(const DrawItem& item, const TextDraw& text);
    void draw(const DrawItem& item, const ParticlesDraw& emitter);

    void drawImage(Mipmap& mipmap, const Quad& quad, const std::optional<MaskDraw>& mask,
                   bool additive = false);
    void drawMasked(const Image& image, Quad quad, const MaskDraw& mask, SDL_BlendMode blend);
    void drawQuad(SDL_Texture* texture, const Quad& quad);
    void drawInkedPart(SDL_Texture* texture, const Rect& ink, PixelSize whole, const SDL_Rect& source,
                       const SDL_Rect& area, SDL_Color color);
    template <class Call>
    void issue(const RenderState& state, const Call& call);
    void warmUp(int first);

    SDL_Renderer* target_;
    Resources& resources_;
    PangoTypesetter& typesetter_;
    Masks& masks_;
    Pace pace_;
    bool redrawDue_ = false;
    TextureCache cache_;
    std::map<std::string, std::future<Mipmap>> decoding_;
    std::vector<std::string> covered_; // by the last frame drawn
    std::vector<std::string> upcoming_;
    std::deque<std::string> waiting_;
    Transform view_;
    SDL_Rect content_{};
    bool hasDrawn_ = false;
    RenderStates states_;
    int warmedUp_ = 0; // the states that have been followed by every other
    std::vector<sdl::Texture> warmUpTextures_;
};

} // namespace tesk
