/*
 * Shows a box in one of two images with a title beside it, and reacts to a release inside the
 * window. A change of title or image recomputes the size, and so does each draw. Touch handlers
 * keep the pointer state, and a release inside ends with a CheckChange event.
 */
#include "QVGUI/Controls/RDWnd2DCheckCL.h"

#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Drawing/IRDFont.h"
#include "QVGUI/Core/GUIAPI.h"
#include "QVGUI/Core/UIWndProperty.h"

namespace {

constexpr RDSize kBoxWithoutTexture{34, 34};
constexpr int kTitleHeight = 20;
constexpr int kTagBox = 100;
constexpr int kTagTitle = 101;

}  // namespace

RDWnd2DCheckCL::RDWnd2DCheckCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, std::string title, int x, int y,
                               uint32_t flags)
    : RDWnd2DBaseCL(std::move(name), parent, flags)
{
    m_strText = std::move(title);
    SetPosM(x, y);
    RDWnd2DCheckCL::SetImageID(imageId);
    CalculateSize();
}

// Raises no event, so a CheckChange handler can call it without being called again.
void RDWnd2DCheckCL::SetCheckM(bool checked)
{
    m_bCheck = checked;
    Invalidate();
}

void RDWnd2DCheckCL::SetText(const std::string& title)
{
    SetTextM(title);
    CalculateSize();
}

void RDWnd2DCheckCL::SetImageID(uint32_t imageId)
{
    if (imageId == 0)
        return;
    m_nImageID = imageId;
    m_nUnCheckImage = imageId;
    // The checked image follows the unchecked one: 700 is paired with 701. SetTextureM can replace
    // either.
    m_nCheckImage = imageId + 1;
    CalculateSize();
}

void RDWnd2DCheckCL::SetTextureM(uint32_t imageId, int look)
{
    if (imageId == 0 || (look != kUnchecked && look != kChecked))
        return;
    (look == kChecked ? m_nCheckImage : m_nUnCheckImage) = imageId;
    CalculateSize();
}

void RDWnd2DCheckCL::CalculateSize()
{
    if (m_nUnCheckImage == 0)
        return;
    // The unchecked image alone sets the box size, so toggling does not resize the window. Until
    // its size is known, 34 by 34 stands in.
    RDSize size = GUIAPI::GetImageSize(GetScreenCanvas(), m_nUnCheckImage).value_or(kBoxWithoutTexture);
    if (const IRDFont* font = m_strText.empty() ? nullptr : GetFontM()) {
        // A box 34 wide, a space of 4 and a title of 60 put the title at 38 and make the window 98
        // wide.
        m_nTextPosX = size.width + m_nTextSpace;
        size.width = m_nTextPosX + font->MeasureGbk(m_strText);
    }
    SetSizeM(size.width, size.height);
}

bool RDWnd2DCheckCL::DrawM(ICanvas* canvas)
{
    // Repeated for each draw, because the image may have arrived since the last one.
    CalculateSize();
    if (const auto box = canvas->GetTexture(m_bCheck ? m_nCheckImage : m_nUnCheckImage)) {
        box->Draw(0, 0, kTagBox, GetNode());
        // The title is centred on the box, not the window: a box 34 high puts it at 7.
        canvas->TextOut(m_nTextPosX, (box->GetHeight() - kTitleHeight) / 2, m_strText, m_TextColor, GetNode(),
                        kTagTitle);
    }
    return RDWnd2DBaseCL::DrawM(canvas);
}

void RDWnd2DCheckCL::SetPointerState(PointerState state)
{
    m_nCheckMouseState = state;
    Invalidate();
}

int RDWnd2DCheckCL::LButtonDownM(int, RDPoint point, int)
{
    m_bLButtonDown = true;
    if (IsInside(point))
        SetPointerState(PointerState::Pressed);
    return 0;
}

int RDWnd2DCheckCL::LButtonUpM(int, RDPoint point, int)
{
    // Cleared before the test, so a release outside also ends the press, without a toggle or an
    // event.
    m_bLButtonDown = false;
    if (!IsInside(point))
        return 0;
    // Without m_bAutoChange the event is still raised, and the check is left to its handler. The
    // toggle comes first, so a handler reads the new value.
    if (m_bAutoChange)
        m_bCheck = !m_bCheck;
    SetPointerState(PointerState::Over);
    RaiseEventM(WndEvent::CheckChange);
    return 0;
}

int RDWnd2DCheckCL::MouseMoveM(int, RDPoint point, int)
{
    if (!IsInside(point))
        SetPointerState(PointerState::None);
    else
        SetPointerState(m_bLButtonDown ? PointerState::Pressed : PointerState::Over);
    return 0;
}

int RDWnd2DCheckCL::MouseInM(int, RDPoint)
{
    SetPointerState(PointerState::Over);
    return 0;
}

int RDWnd2DCheckCL::MouseOutM(int, RDPoint)
{
    // m_bLButtonDown stays set, so a touch that moves back in shows as pressed again.
    SetPointerState(PointerState::None);
    return 0;
}

UIWndPropertyPtr RDWnd2DCheckCL::GetUIWndProperty()
{
    auto record = std::make_shared<CheckBox_UIWndProperty>();
    DescribeWindow(*record);
    record->Title = m_strText;
    record->m_dwTextColor = m_TextColor;
    record->m_aExtParam[CheckBox_UIWndProperty::kAutoChange] = m_bAutoChange;
    record->m_aExtParam[CheckBox_UIWndProperty::kChecked] = m_bCheck;
    return record;
}

void RDWnd2DCheckCL::UpdataByProperty(const UIWndProperty& record)
{
    RDWnd2DBaseCL::UpdataByProperty(record);
    if (const auto* check = dynamic_cast<const CheckBox_UIWndProperty*>(&record)) {
        // SetText rather than SetTextM, so that the size follows the new title.
        SetText(check->Title);
        SetTextColorM(check->m_dwTextColor);
        m_bAutoChange = check->m_aExtParam[CheckBox_UIWndProperty::kAutoChange] != 0;
    }
}
