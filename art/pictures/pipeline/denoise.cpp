// One pass of an edge-avoiding a-trous wavelet filter, after Schied et al., "Spatiotemporal
// Variance-Guided Filtering". denoise.py builds and calls it; in NumPy it takes longer than the render.

#include <algorithm>
#include <cmath>

namespace {

struct Light {
    float red, green, blue, variance;

    float brightness() const { return (red + green + blue) / 3; }
};

// The C entry point takes arrays of these two structs, so the order and number of their floats is
// part of the interface with the caller.
struct Surface {
    float normal[3];
    float depth;
    float slope; // the change in depth from one pixel to the next
    float share; // how much of this kind of light the surface returns

    // 0 for the same surface, large across an edge.
    float difference(const Surface& other, float distance, float normal_strictness) const
    {
        // For normals of unit length this squared distance runs from 0 when they agree, through 2
        // at a right angle, to 4 when opposed.
        float turn = 0;
        for (int axis = 0; axis < 3; ++axis)
            turn += (normal[axis] - other.normal[axis]) * (normal[axis] - other.normal[axis]);
        // Depth may change by twice what the slope predicts before this reaches 1. At slope 0.1,
        // distance 4 and depth 10 the allowance is about 0.82, so a gap of 0.41 scores 0.5. The
        // small terms keep the divisor above zero on a surface with no slope.
        const float gap = std::abs(depth - other.depth) / (2 * slope * distance + 0.002f * depth + 1e-6f);
        return normal_strictness * turn + gap +
               2 * std::abs(share - other.share) / (share + other.share + 0.05f);
    }
};

constexpr int reach = 2;
constexpr float kernel[2 * reach + 1] = {1, 4, 6, 4, 1};
constexpr float least_share = 1e-5f;

} // namespace

// in and out must not overlap: rows are filtered in parallel, and each reads unfiltered light up
// to reach * step rows away.
extern "C" void smooth(const Light* in, Light* out, const Surface* surfaces, int width, int height, int step,
                       float tolerance, float normal_strictness)
{
#pragma omp parallel for schedule(dynamic, 8)
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int here = y * width + x;
            // Stays as the result where the surface returns too little of this light to be
            // filtered.
            out[here] = in[here];
            if (surfaces[here].share < least_share)
                continue;

            Light sum{};
            float total = 0;
            for (int row = -reach; row <= reach; ++row) {
                for (int column = -reach; column <= reach; ++column) {
                    const int u = x + column * step, v = y + row * step;
                    if (u < 0 || u >= width || v < 0 || v >= height ||
                        surfaces[v * width + u].share < least_share)
                        continue;
                    const Light& other = in[v * width + u];
                    const float distance = step * std::max(std::abs(row), std::abs(column));
                    // Brightness is compared in units of the expected noise, so noisy pixels mix
                    // more freely. The last term keeps the division finite at zero variance.
                    const float noise =
                        tolerance * std::sqrt((in[here].variance + other.variance) / 2) + 1e-5f;
                    const float unlike =
                        surfaces[here].difference(surfaces[v * width + u], distance, normal_strictness) +
                        std::abs(in[here].brightness() - other.brightness()) / noise;
                    // The pixel itself differs by 0 and weighs 6 * 6 = 36, so total cannot end at
                    // zero.
                    const float weight =
                        kernel[row + reach] * kernel[column + reach] * std::exp(-std::min(unlike, 30.f));
                    sum.red += weight * other.red;
                    sum.green += weight * other.green;
                    sum.blue += weight * other.blue;
                    // Variance scales with the square of a weight, hence the division by total
                    // squared below. Two equal weights halve it.
                    sum.variance += weight * weight * other.variance;
                    total += weight;
                }
            }
            out[here] = {sum.red / total, sum.green / total, sum.blue / total,
                         sum.variance / (total * total)};
        }
    }
}
