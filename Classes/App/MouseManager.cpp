#include "Classes/App/MouseManager.h"

#include "Classes/App/MouseManagerCL.h"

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
    // TODO(GameSence): with a local player, m_ptScreen minus half the window's size plus GameMain's camera position.
    return {-1, -1};
}
