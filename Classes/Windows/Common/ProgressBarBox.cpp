/*
 * Builds a box from "InputBox", centres it on the desktop and pushes it as a popup dialog.
 */
#include "Classes/Windows/Common/ProgressBarBox.h"

#include "Foundation/Core/TickCount.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

ProgressBarBox::ProgressBarBox(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    Build("InputBox");
    MakeLabel("ProgressEdit");
    MakeReadOnly("BoxEdit");
    // On a desktop 960 wide, a box 400 wide goes to 480 - 200 = 280. Without a desktop it is not
    // moved.
    if (const RDWnd2DBaseCL* desktop = RDGetWndDeskTop())
        SetPosM(desktop->GetSizeM().width / 2 - m_nWidth / 2, desktop->GetSizeM().height / 2 - m_nHeight / 2);
    RDGetUIManager()->PushPopUpDialogM(this);
}

void ProgressBarBox::SetBarText(const std::string& text)
{
    if (auto* edit = Child<RDWnd2DRichEditCL>("BoxEdit"))
        edit->AppendUtf8String(text);
}

void ProgressBarBox::StartProgress()
{
    m_nStartTick = RDGetTickCount();
}
