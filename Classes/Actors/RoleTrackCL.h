// Where a role is: the cell that the server last confirmed, the cell that it stands on or steps to, and the pixel
// position that glides between cells. Map pixels have y downwards.
#pragma once

#include "Classes/World/TerrainPoint.h"
#include "Platform/Engine/Geometry.h"

#include <cstdint>

class RoleTrackCL {
public:
    static Engine::Vec2 CellCenter(TerrainPoint cell);
    static TerrainPoint CellAt(Engine::Vec2 position);

    void SetServerPos(int x, int y) { m_serverCell = {x, y}; }
    TerrainPoint GetServerPos() const { return m_serverCell; }

    /// Stands on the cell at once, ending any step.
    void SetGridPos(int x, int y);
    /// The cell under the feet, which changes half-way through a step.
    TerrainPoint GetCurGridPos() const { return CellAt(m_position); }
    /// The cell that the present step leads to, else the one stood on.
    TerrainPoint GetDestGridPos() const { return m_destination; }
    Engine::Vec2 GetCurPos() const { return m_position; }

    /// Glides from the present position to the cell. Begun in the frame in which the last step ended, it takes over
    /// the time left of that frame, so that a walk keeps an even pace.
    void BeginStep(TerrainPoint cell, uint32_t duration);
    bool IsMoving() const { return m_moving; }
    /// Advances to the logical tick.
    void Update();

private:
    TerrainPoint m_serverCell;
    TerrainPoint m_destination;
    Engine::Vec2 m_end;  ///< the centre of the destination, worked out once a step
    Engine::Vec2 m_origin;
    Engine::Vec2 m_position;
    uint32_t m_startTick = 0;
    uint32_t m_duration = 0;
    uint32_t m_elapsed = 0;  ///< never shrinks during a step
    bool m_moving = false;
    bool m_justArrived = false;
};
