/*
 * Moves the child window to the item's draw position on each Render and closes it on destruction;
 * both ask GetWindow first, so a closed window is skipped.
 */
#include "QVGUI/RichText/EmbeddedWindowItem.h"

#include "QVGUI/Core/RDWnd2DBaseCL.h"

EmbeddedWindowItem::~EmbeddedWindowItem()
{
    if (RDWnd2DBaseCL* window = GetWindow())
        window->CloseM();
}

void EmbeddedWindowItem::SetWindow(RDWnd2DBaseCL* window)
{
    m_window = WndHandle<RDWnd2DBaseCL>(window);
}

RDWnd2DBaseCL* EmbeddedWindowItem::GetWindow() const
{
    return m_window.GetLive();
}

void EmbeddedWindowItem::Render(ICanvas* canvas)
{
    const RDPoint at = GetDrawPos(canvas);
    if (RDWnd2DBaseCL* window = GetWindow())
        window->SetPosM(at.x, at.y);
}
