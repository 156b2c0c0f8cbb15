/*
 * Loads the stored notice into a multi-line edit and, on confirm, sends the edited text through
 * the family store and closes. The close and cancel buttons share one handler that closes without
 * sending.
 */
#include "Classes/Windows/Social/FamilyNoticeEditWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

FamilyNoticeEditWnd::FamilyNoticeEditWnd(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    // Whether it came from a layout or its script, the dialog works the same.
    Build("FamilyNoticeEditWnd");
    AddFlagsM(kWndTopOnActivate);
    Tools::ModifyWndProperty(this, Tools::kWndDraggable | Tools::kWndEscCloses);
    IgnoreTouches("GUI_2");
    OnTap("CloseBtn", &FamilyNoticeEditWnd::CloseCancelBtn_OnLButtonUp);
    OnTap("CancelBtn", &FamilyNoticeEditWnd::CloseCancelBtn_OnLButtonUp);
    if (auto* notice = Child<RDWnd2DEditCL>("NoticeRE")) {
        notice->SetIsMultipleLine(true);
        notice->SetMaxCharNum(kNoticeChars);
        notice->SetTextM(CFamilyDataMgr::GetInstance()->GetNotice());
        notice->SetActiveM(true);
    }
    SetChildVisible("NotiVScrBar", false);
    OnTap("ConfirmBtn", &FamilyNoticeEditWnd::ConfirmBtn_OnLButtonUp);
}

void FamilyNoticeEditWnd::ConfirmBtn_OnLButtonUp()
{
    // The text is read from the control, so this has to come before CloseM. An emptied or
    // unchanged notice is sent like any other.
    CFamilyDataMgr::FamilyNoticeEditReqSend(GetChildText("NoticeRE"));
    CloseM();
}

void FamilyNoticeEditWnd::CloseCancelBtn_OnLButtonUp()
{
    CloseM();
}
