/*
 * Stores where the pointer is on the screen and over the scene, and turns the screen position into
 * map pixels while a local player exists.
 */
#include "Classes/App/MouseManager.h"

#include "Classes/App/MouseManagerCL.h"
#include "Classes/World/GameSence.h"

MouseManager* MouseManager::GetInstance()
{
    return MouseManagerCL::GetInstance();
}

void MouseManager::OnMouseMove(RDPoint point, bool takenByWindow)
{
    m_ptScreen = point;
    if (!takenByWindow)
        m_ptScene = point;
}

RDPoint MouseManager::GetMousePosInWorld() const
{
    const GameSence& scene = *GameSence::GetInstance();
    return scene.GetSelfRole() ? scene.ScreenToMapPixel(m_ptScreen) : RDPoint{-1, -1};
}
