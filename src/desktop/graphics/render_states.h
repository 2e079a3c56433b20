// The ways in which the renderer asks the graphics driver to draw. A driver may build code for each way the
// first time that it meets it, and for some the first time that one follows another, and on a player's first
// game that takes longer than a frame. So a window's renderer uses each once behind the splash.
#pragma once

#include <SDL.h>

#include <bitset>
#include <optional>
#include <string>

namespace tesk {

struct RenderState {
    enum class Call { fill, wholePixels, fractional, turned };

    Call call = Call::fill;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND; // of a texture: a fill always blends
    bool wideIsPowerOfTwo = false;             // the texture's sides, which some drivers build code for
    bool tallIsPowerOfTwo = false;
    bool tinted = false; // its colour or alpha is not plain white

    static constexpr int count = 2 + 3 * 2 * 2 * 3 * 2;

    static RenderState fill(bool translucent) { return {.tinted = translucent}; }
    static RenderState ofTexture(Call call, SDL_Texture* texture, SDL_Color color);
    // Every state has a number below `count`, and every such number is a state.
    int index() const;
    static RenderState at(int index);
    std::string name() const;
};

// What the driver has been asked to draw with so far: each state, and each state right after another.
class RenderStates {
public:
    // Notes that the driver is asked to draw in that state now. Says what is new about it, if anything.
    std::optional<std::string> use(const RenderState& state);

private:
    std::bitset<RenderState::count> states_;
    std::bitset<RenderState::count * RenderState::count> pairs_;
    std::optional<int> last_;
};

} // namespace tesk
