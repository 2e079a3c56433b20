/*
 * Computes the name and rectangle of each sprite frame from its column and row on the sheet. Both
 * builders put their cells through one helper and scale the sheet size by the same resolution, so
 * the tables fit a sheet of any scale. Frames are appended in the order of the cell lists, and
 * that order decides their numbers.
 */
#include "game/hud/sheets.h"

#include <fmt/core.h>

#include <array>

namespace tesk {
namespace {

// Square frames lie on a grid, with a border before each.
Rect frameAt(Vec2 cell, double side, double resolution)
{
    constexpr double border = 2;
    // The border counts once before the first cell and once more per cell passed. With a side of
    // 128, cell {2, 1} starts at 2 + 2 * 130 = 262 and 2 + 130 = 132; at resolution 2 that becomes
    // 524 and 264, with a side of 256.
    const Vec2 corner = (Vec2{border, border} + cell * (side + border)) * resolution;
    return {corner.x, corner.y, side * resolution, side * resolution};
}

} // namespace

ImageSheet spinnerSprite(double resolution, int frameCount)
{
    // The column and row of each frame.
    constexpr std::array<Vec2, spinnerFrames> cells{{{0, 0},
                                                     {1, 0},
                                                     {2, 0},
                                                     {0, 1},
                                                     {1, 1},
                                                     {2, 1},
                                                     {0, 2},
                                                     {1, 2},
                                                     {2, 2},
                                                     {0, 3},
                                                     {1, 3},
                                                     {2, 3},
                                                     {0, 4},
                                                     {0, 5},
                                                     {0, 6},
                                                     {1, 4},
                                                     {2, 4},
                                                     {1, 5}}};
    ImageSheet sheet{"gen/Spinner/spinnerSprite.png", Vec2{512, 1024} * resolution, {}};
    // Names count from 1 while cells count from 0, so cell 0 becomes "loading_001_128128". A count
    // above `spinnerFrames` makes `cells.at` throw.
    for (int i = 0; i < frameCount; ++i)
        sheet.frames.push_back(
            {fmt::format("loading_{:03}_128128", i + 1), frameAt(cells.at(i), 128, resolution)});
    return sheet;
}

ImageSheet spriteKirakira(double resolution)
{
    ImageSheet sheet{"sprite/spriteKirakira.png", Vec2{128, 128} * resolution, {}};
    // The size is read before the frame is appended, so the names run from 001 to 003. The second
    // frame lies below the first, at y = 2 + 52 = 54.
    for (const Vec2 cell : {Vec2{0, 0}, {0, 1}, {1, 0}})
        sheet.frames.push_back(
            {fmt::format("kiraki_{:03}", sheet.frames.size() + 1), frameAt(cell, 50, resolution)});
    return sheet;
}

} // namespace tesk
