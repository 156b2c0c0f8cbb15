// Remembers where the world scene's camera is.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Platform/Engine/Geometry.h"

class QVCamera : public T_Singleton<QVCamera> {
public:
    void SetCurCameraPos(Engine::Vec2 position) { m_CurCameraPos = position; }

    Engine::Vec2 m_CurCameraPos;
};
