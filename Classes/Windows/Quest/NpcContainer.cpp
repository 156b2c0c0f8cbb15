/*
 * Keeps the viewport as large as the window, and passes hit tests to the live, visible children in
 * their own coordinates.
 */
#include "Classes/Windows/Quest/NpcContainer.h"

#include <algorithm>

void NpcContainer::SetSizeM(int width, int height)
{
    RDWnd2DBaseCL::SetSizeM(width, height);
    SetWndViewPortSize(width, height);
}

bool NpcContainer::PtInWindowM(int x, int y)
{
    // With an offset of 40, y 10 is checked as 50.
    const int shownY = y + m_nWndOffsetY;
    if (y < 0 || shownY < 0 || shownY > m_nHeight)
        return false;
    return std::ranges::any_of(GetChildLstM(), [x, y](RDWndBaseCL* child) {
        const RDPoint corner = child->GetPosM();
        return child->IsLiveM() && child->GetVisibleM() && child->PtInWindowM(x - corner.x, y - corner.y);
    });
}
