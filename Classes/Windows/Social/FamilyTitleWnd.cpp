/*
 * Shows the family's titles in one list and switches its buttons between giving a title to a
 * member and editing the titles themselves. SetInfo chooses the mode and copies the member, and
 * ShowButtons follows from the mode. The handlers turn the selected row's text back into a title
 * id through the family store. Giving and deleting send requests from here, while creating and
 * renaming go on in an input box.
 */
#include "Classes/Windows/Social/FamilyTitleWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/InputBoxCL.h"
#include "Classes/Windows/Social/FamilyMemberWnd.h"
#include "Classes/Windows/Social/FamilyWnd.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"

namespace {

constexpr int kPromptNoTitleToRename = 100154;
constexpr int kPromptNoTitleToDelete = 100155;
constexpr int kPromptFixedTitle = 100156;
constexpr int kTitleChars = 16;
constexpr const char* kButtons[] = {"SetBtn", "CreateBtn", "EditBtn", "DelBtn", "CancelBtn"};
// Both image arrays are indexed by Mode, so their order has to match kGiveTitle and kEditTitles. A
// script global of the given name overrides the default image.
constexpr const char* kModeImages[] = {"FamilyTitleWnd_Set_ImgId", "FamilyTitleWnd_Edit_ImgId"};
constexpr uint32_t kDefaultImages[] = {1901400210, 1901400211};

}  // namespace

FamilyTitleWnd::FamilyTitleWnd(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    if (Build("FamilyTitleWnd")) {
        AddFlagsM(kWndTopOnActivate);
        Tools::ModifyWndProperty(this, Tools::kWndDraggable | Tools::kWndEscCloses);
        IgnoreTouches("GUI_2");
    }
    // The taps are bound whatever Build returned; only the activation flag, dragging, the Esc key
    // and the background's touches depend on it.
    OnTap("CloseBtn", &FamilyTitleWnd::CloseBtn_OnLButtonUp);
    if (auto* list = Child<RDWnd2DListBoxCL>("TitlesLB"))
        list->SetFillAllLineBack(false);
    UpdateUI_Titles();
    OnTap("SetBtn", &FamilyTitleWnd::SetBtn_OnLButtonUp);
    OnTap("CreateBtn", &FamilyTitleWnd::CreateBtn_OnLButtonUp);
    OnTap("EditBtn", &FamilyTitleWnd::EditBtn_OnLButtonUp);
    OnTap("DelBtn", &FamilyTitleWnd::DelBtn_OnLButtonUp);
    OnTap("CancelBtn", &FamilyTitleWnd::CloseBtn_OnLButtonUp);
    ShowButtons();
}

// The store's map runs from the lowest id, and the rows move that first title to the end: ids 1,
// 2, 3 and 4 give the rows 2, 3, 4 and 1. A row number is therefore not an id, which is why the
// dialog looks ids up by name.
std::vector<std::string> FamilyTitleWnd::TitleRows()
{
    const auto& titles = CFamilyDataMgr::GetInstance()->GetTitles();
    std::vector<std::string> rows;
    // This also covers an empty map, on which std::next and the access to the first title below
    // would be undefined.
    if (titles.size() <= 3)
        return rows;
    for (auto title = std::next(titles.begin()); title != titles.end(); ++title)
        rows.push_back(title->second);
    rows.push_back(titles.begin()->second);
    return rows;
}

void FamilyTitleWnd::SetInfo(int mode, const Proto::MEMBER_INFO* member)
{
    // The member is copied, so the dialog does not depend on the caller's record staying alive.
    // Without a member an empty record replaces the previous one, so an earlier choice cannot
    // receive the title.
    m_mode = mode;
    *m_member = member ? *member : Proto::MEMBER_INFO{};
    // The mode indexes arrays of two, so any other value has to skip the image. An image id of 0
    // leaves the present picture.
    if (mode == kGiveTitle || mode == kEditTitles) {
        const uint32_t image = LuaAux::GetLuaGlobal(kModeImages[mode], kDefaultImages[mode]);
        if (image != 0)
            SetChildImage("GUI_2", image);
    }
    ShowButtons();
}

// Hides every button first, so that nothing remains from the previous mode. Any mode other than
// kGiveTitle gets the editing buttons.
void FamilyTitleWnd::ShowButtons()
{
    for (const char* button : kButtons)
        SetChildVisible(button, false);
    if (m_mode == kGiveTitle) {
        SetChildVisible("SetBtn", true);
        return;
    }
    for (const char* button : {"CreateBtn", "EditBtn", "DelBtn", "CancelBtn"})
        SetChildVisible(button, true);
}

void FamilyTitleWnd::UpdateUI_Titles()
{
    auto* list = Child<RDWnd2DListBoxCL>("TitlesLB");
    if (!list)
        return;
    list->Clear();
    for (const std::string& row : TitleRows())
        list->ListAddString(row);
}

int FamilyTitleWnd::LBGetCurSel() const
{
    const auto* list = Child<RDWnd2DListBoxCL>("TitlesLB");
    const int row = list ? list->GetCurSel().row : -1;
    // The row is checked against the present row count, so a selection left over from a longer
    // list reads as none.
    return list && row >= 0 && row < list->GetStrNum() ? row : -1;
}

std::string FamilyTitleWnd::LBGetCurSelStr() const
{
    const int row = LBGetCurSel();
    // A row of 0 or more proves that the list exists, so the child needs no second check.
    return row >= 0 ? Child<RDWnd2DListBoxCL>("TitlesLB")->GetString(row) : std::string();
}

int FamilyTitleWnd::GetCurSelTitleID() const
{
    const std::string name = LBGetCurSelStr();
    return name.empty() ? -1 : CFamilyDataMgr::GetInstance()->GetTitleIDByTitleName(name);
}

void FamilyTitleWnd::SetBtn_OnLButtonUp()
{
    // Without a member or a selected row the dialog stays open and sends nothing.
    if (m_member->roleGuid == 0 || LBGetCurSel() < 0)
        return;
    const int title = GetCurSelTitleID();
    // A row is selected here, but its text no longer leads to a title, so the dialog closes
    // instead of sending a negative id cast to a byte.
    if (title < 0) {
        CloseM();
        return;
    }
    CFamilyDataMgr::FamilyTitleAwardReqSend(m_member->roleGuid, static_cast<uint8_t>(title));
    // Handing out the leader's title also asks for the base information and the titles again;
    // other titles send only the award.
    if (title == CFamilyDataMgr::kLeaderTitle)
        CFamilyDataMgr::GetInstance()->FamilyInfoReqSend(Proto::kFamilyInfoBaseAndTitles, nullptr);
    // The member page is told as if its selected title had changed. It may be absent, as the
    // dialog is a window of its own.
    if (const FamilyWnd* family = GetWnd<FamilyWnd>(); family && family->GetMemberPage())
        family->GetMemberPage()->TitleLB_OnSelectChange();
    CloseM();
}

void FamilyTitleWnd::CreateBtn_OnLButtonUp()
{
    // Nothing is sent from here: the box's kind marks what the entered text is for.
    InputBoxCL::Show(InputBoxCL::kFamilyTitleCreate, Wording("请输入新封号:"))->SetTextMaxCharNum(kTitleChars);
}

void FamilyTitleWnd::EditBtn_OnLButtonUp()
{
    const int title = GetCurSelTitleID();
    if (title < 0) {
        Tools::ShowMessage(kPromptNoTitleToRename);
        return;
    }
    InputBoxCL* box = InputBoxCL::Show(InputBoxCL::kFamilyTitleEdit, Wording("待编辑的封号:"));
    box->SetTextMaxCharNum(kTitleChars);
    box->SetInputBoxText(LBGetCurSelStr());
    // The id travels with the box, so the rename keeps its target even if another row is selected
    // while the box is open.
    box->SetWndParam(static_cast<uint32_t>(title));
}

void FamilyTitleWnd::DelBtn_OnLButtonUp()
{
    const int title = GetCurSelTitleID();
    if (title < 0) {
        Tools::ShowMessage(kPromptNoTitleToDelete);
        return;
    }
    // Titles below kFirstFreeTitle can be renamed but not deleted. The missing selection is tested
    // before this, so that its -1 gets its own message instead of the one for fixed titles.
    if (title < CFamilyDataMgr::kFirstFreeTitle) {
        Tools::ShowMessage(kPromptFixedTitle);
        return;
    }
    CFamilyDataMgr::GetInstance()->FamilyTitleDelReq(title);
}
