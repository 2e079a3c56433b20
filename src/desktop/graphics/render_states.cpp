/*
 * Gives each way of drawing a number, and uses the numbers as bit positions to tell what is new.
 * index() packs the fields like digits of mixed base and at() takes them off in reverse, so the
 * two must change together, along with count in the header.
 */
#include "desktop/graphics/render_states.h"

#include <fmt/core.h>

#include <algorithm>

#include <array>
#include <utility>

namespace tesk {
namespace {

// The only blend modes that the renderer sets.
constexpr std::array blends{SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
constexpr int fills = 2, calls = 3;

bool isPowerOfTwo(int side)
{
    return side > 0 && (side & (side - 1)) == 0;
}

int blendIndex(SDL_BlendMode blend)
{
    const auto found = std::ranges::find(blends, blend);
    // An unlisted mode counts as blended, which keeps the index in range.
    return found == blends.end() ? 1 : int(found - blends.begin());
}

} // namespace

RenderState RenderState::ofTexture(Call call, SDL_Texture* texture, SDL_Color color)
{
    RenderState state{.call = call};
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    SDL_GetTextureBlendMode(texture, &state.blend);
    state.wideIsPowerOfTwo = isPowerOfTwo(width);
    state.tallIsPowerOfTwo = isPowerOfTwo(height);
    state.tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
    return state;
}

int RenderState::index() const
{
    // A fill's blend mode and sides are left out, so fills take just numbers 0 and 1.
    if (call == Call::fill)
        return int(tinted);
    // Blended, wide but not tall a power of two, fractional and tinted goes 1, 3, 6, 19, and ends
    // as 2 + 19 * 2 + 1 = 41.
    int index = blendIndex(blend);
    index = index * 2 + int(wideIsPowerOfTwo);
    index = index * 2 + int(tallIsPowerOfTwo);
    index = index * calls + int(call) - 1;
    return fills + index * 2 + int(tinted);
}

RenderState RenderState::at(int index)
{
    if (index < fills)
        return fill(index == 1);
    index -= fills;
    RenderState state;
    state.tinted = index % 2;
    index /= 2;
    // Adding 1 steps over fill, which was dealt with above.
    state.call = Call(index % calls + 1);
    index /= calls;
    state.tallIsPowerOfTwo = index % 2;
    index /= 2;
    state.wideIsPowerOfTwo = index % 2;
    state.blend = blends.at(std::size_t(index / 2));
    return state;
}

std::string RenderState::name() const
{
    if (call == Call::fill)
        return tinted ? "translucent fill" : "opaque fill";
    constexpr std::array blendNames{"opaque", "blended", "additive"};
    constexpr std::array callNames{"", "on whole pixels", "on fractions of a pixel", "turned"};
    return fmt::format("{} {} x {} texture {}{}", blendNames.at(std::size_t(blendIndex(blend))),
                       wideIsPowerOfTwo ? "2^n" : "m", tallIsPowerOfTwo ? "2^n" : "m",
                       callNames.at(std::size_t(call)), tinted ? ", tinted" : "");
}

std::optional<std::string> RenderStates::use(const RenderState& state)
{
    const int now = state.index();
    const auto before = std::exchange(last_, now);
    std::optional<std::string> news;
    if (!states_.test(std::size_t(now)))
        news = state.name();
    states_.set(std::size_t(now));
    if (before) {
        // Order counts: 3 after 2 is bit 2 * 74 + 3 = 151, but 2 after 3 is bit 224.
        const auto pair = std::size_t(*before * RenderState::count + now);
        if (!pairs_.test(pair) && !news)
            news = state.name() + " after " + RenderState::at(*before).name();
        // Set even when the state itself was the news, so the pair is not reported later.
        pairs_.set(pair);
    }
    return news;
}

} // namespace tesk
