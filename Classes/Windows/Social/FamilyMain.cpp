/*
 * Shows the notice and the message log, starting with what CFamilyDataMgr holds when the page is
 * built. Later texts come in through ShowNotice and ShowInfo. The two go by different ways because
 * their encodings differ, so a text must not be handed to the other method.
 */
#include "Classes/Windows/Social/FamilyMain.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/Windows/Social/FamilyInfoText.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr int kNoticeChars = 900;

}  // namespace

FamilyMain::FamilyMain(const std::string& name, RDWnd2DBaseCL* parent) : GameWnd(name, parent)
{
    Build("FamilyMain");
    if (auto* notice = Child<RDWnd2DEditCL>("NoticeRE")) {
        notice->SetIsMultipleLine(true);
        // The limit is set before the constructor puts the first notice in.
        notice->SetMaxCharNum(kNoticeChars);
        MakeLabel("NoticeRE");
    }
    SetChildVisible("NotiVScrBar", false);
    if (auto* info = Child<RDWnd2DRichEditCL>("InfoRE")) {
        info->AddFlagsM(kWndClipChildren);
        // The log is for reading, so the player cannot type into it.
        info->SetEditEnable(false);
    }
    Bind("InfoRE", WndEvent::RichEditPosChange, &FamilyMain::RichEdit_OnPosChange);
    MakeLabel("CreateTimeEdit");
    ShowNotice(CFamilyDataMgr::GetInstance()->GetNotice());
    ShowInfo(CFamilyDataMgr::GetInstance()->GetFamilyMessage());
}

void FamilyMain::ShowNotice(const std::string& notice)
{
    SetChildUtf8("NoticeRE", notice);
}

void FamilyMain::ShowInfo(const std::string& log)
{
    ShowFamilyInfo(Child<RDWnd2DRichEditCL>("InfoRE"), log);
}

void FamilyMain::RichEdit_OnPosChange()
{
    Tools::SetRichEditScrollBarPos(Child<RDWnd2DRichEditCL>("InfoRE"), nullptr, false);
}
