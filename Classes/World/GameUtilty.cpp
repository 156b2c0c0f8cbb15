/*
 * Converts between cells and map pixels, turns the way from one point to another into one of eight
 * directions, and draws random numbers. The functions keep no state of their own; the size of a
 * cell comes from DrawInfo.
 */
#include "Classes/World/GameUtilty.h"

#include "Foundation/Drawing/ColorNames.h"
#include "Foundation/Drawing/DrawInfo.h"

#include <cmath>

int GameUtilty::GetAttackDir(int x1, int y1, int x2, int y2)
{
    enum { kUp, kUpRight, kRight, kDownRight, kDown, kDownLeft, kLeft, kUpLeft };
    // The tangents of 22.5 and 67.5 degrees.
    constexpr double kFlatSlope = 0.414;
    constexpr double kSteepSlope = 2.414;

    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    if (dx == 0 && dy == 0)
        return kNoDir;
    // Testing dx first keeps the division from a zero. A way of (3, 1) has slope 0.33 and is
    // right; (2, -1) has 0.5 and is up right.
    if (dx == 0 || std::abs(dy / dx) > kSteepSlope)
        return dy > 0 ? kDown : kUp;
    if (std::abs(dy / dx) <= kFlatSlope)
        return dx > 0 ? kRight : kLeft;
    if (dx > 0)
        return dy > 0 ? kDownRight : kUpRight;
    return dy > 0 ? kDownLeft : kUpLeft;
}

RDPoint GameUtilty::GetCellCenter(TerrainPoint cell)
{
    return {cell.x * DrawInfo::m_GridWidth + DrawInfo::m_GridWidth / 2,
            cell.y * DrawInfo::m_GridHeight + DrawInfo::m_GridHeight / 2};
}

TerrainPoint GameUtilty::GetCellAt(RDPoint pixel)
{
    // Integer division rounds towards zero, which would put pixel -1 in cell 0. The negative
    // remainder moves it to cell -1.
    const auto divideDown = [](int value, int size) { return value / size - (value % size < 0 ? 1 : 0); };
    return {divideDown(pixel.x, DrawInfo::m_GridWidth), divideDown(pixel.y, DrawInfo::m_GridHeight)};
}

int GameUtilty::RandomMinMax(int low, int high)
{
    constexpr double kDrawRange = 2147483648.0;
    // Taken as a double, so a wide range cannot overflow. The draw is below 1, so `high` is never
    // returned: from 1 to 4, a draw of 0.5 gives 1 + 1 = 2. Equal bounds give `low`.
    const double span = static_cast<double>(high) - low;
    return static_cast<int>(low + std::trunc(static_cast<double>(lrand48()) / kDrawRange * span));
}

uint32_t GameUtilty::GetColor(const std::string& name)
{
    return RDGetColor(name);
}
