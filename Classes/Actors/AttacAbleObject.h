// What a blow or a spell can be aimed at: as it stands a point of the map, and the base of all roles.
#pragma once

#include "Foundation/Core/RDSmartPtr.h"
#include "Platform/Engine/Geometry.h"

#include <vector>

class AttacAbleObject : public RDSmartPointBaseCL {
public:
    AttacAbleObject() = default;
    explicit AttacAbleObject(Engine::Vec2 position) : m_position(position) {}

    /// In map pixels, y downwards.
    virtual Engine::Vec2 GetCurPos() const { return m_position; }
    /// True only for a RoleCL.
    virtual bool IsRole() const { return false; }
    virtual bool IsAlive() const { return true; }

private:
    Engine::Vec2 m_position;
};

using TargetList = std::vector<RDSmartPtr<AttacAbleObject>>;
