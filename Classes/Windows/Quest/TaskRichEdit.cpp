#include "Classes/Windows/Quest/TaskRichEdit.h"

#include "QVGUI/Core/DispatchScope.h"

#include <utility>

namespace {

/// In a pointer message's parameter: the left or right button is held.
constexpr int kButtonBits = 0x3;

}  // namespace

bool TaskRichEdit::PtInWindowM(int x, int y)
{
    if (m_bMoving)
        return RDWnd2DRichEditCL::PtInWindowM(x, y);
    // The press selects what lies under the point, and itself asks whether that is in the window.
    m_bMoving = true;
    RDWnd2DRichEditCL::LButtonDownM(static_cast<int>(WndMessage::MouseMove), {x, y}, 0);
    m_bMoving = false;
    return GetSelectID() != 0;
}

int TaskRichEdit::PostMessageM(const WndMsg& msg)
{
    const DispatchScope scope;
    const bool before = std::exchange(m_bMoving, msg.id == WndMessage::MouseMove);
    const int answer = RDWnd2DRichEditCL::PostMessageM(msg);
    m_bMoving = before;
    return answer;
}

int TaskRichEdit::MouseMessageM(const WndMsg& msg)
{
    const DispatchScope scope;
    const bool hovers = msg.id == WndMessage::MouseMove && (msg.wparam & kButtonBits) == 0;
    const bool before = std::exchange(m_bMoving, m_bMoving || hovers);
    const int answer = RDWnd2DRichEditCL::MouseMessageM(msg);
    m_bMoving = before;
    return answer;
}
