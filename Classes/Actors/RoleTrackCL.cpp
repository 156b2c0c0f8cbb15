#include "Classes/Actors/RoleTrackCL.h"

#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/DrawInfo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kMaxTickLag = 25;
/// A step takes over no more than this from the frame in which it begins; after a hitch it starts anew.
constexpr uint32_t kMaxCarriedTime = 100;

void CatchUpWithWallClock()
{
    const uint32_t time = SystemUtil::getTime();
    if (static_cast<int32_t>(time - RDGetTickCount()) > kMaxTickLag)
        RDSetTickCount(time);
}

}  // namespace

Engine::Vec2 RoleTrackCL::CellCenter(TerrainPoint cell)
{
    return {cell.x * DrawInfo::m_GridWidth + DrawInfo::m_GridWidth / 2,
            cell.y * DrawInfo::m_GridHeight + DrawInfo::m_GridHeight / 2};
}

TerrainPoint RoleTrackCL::CellAt(Engine::Vec2 position)
{
    return {static_cast<int>(std::floor(position.x / static_cast<float>(DrawInfo::m_GridWidth))),
            static_cast<int>(std::floor(position.y / static_cast<float>(DrawInfo::m_GridHeight)))};
}

void RoleTrackCL::SetGridPos(int x, int y)
{
    m_destination = {x, y};
    m_position = CellCenter(m_destination);
    m_moving = false;
    m_justArrived = false;
}

void RoleTrackCL::BeginStep(TerrainPoint cell, uint32_t duration)
{
    CatchUpWithWallClock();
    const uint32_t now = RDGetTickCount();
    const uint32_t lastEnd = m_startTick + m_duration;
    m_startTick = m_justArrived && now - lastEnd <= kMaxCarriedTime ? lastEnd : now;
    m_duration = duration;
    m_elapsed = 0;
    m_origin = m_position;
    m_destination = cell;
    m_end = CellCenter(cell);
    m_moving = true;
    Update();
}

void RoleTrackCL::Update()
{
    m_justArrived = false;
    if (!m_moving)
        return;
    // The logical tick is put back when it has run ahead of the wall clock; a role then waits for it.
    const auto elapsed = static_cast<int32_t>(RDGetTickCount() - m_startTick);
    if (elapsed < 0)
        return;
    if (static_cast<uint32_t>(elapsed) >= m_duration) {
        m_position = m_end;
        m_moving = false;
        m_justArrived = true;
        return;
    }
    m_elapsed = std::max(m_elapsed, static_cast<uint32_t>(elapsed));
    m_position = m_origin + (m_end - m_origin) * (static_cast<float>(m_elapsed) / static_cast<float>(m_duration));
}
