/*
 * Shows the leader and the other members of the player's team and offers the actions on it.
 * UpdateUI_Members rebuilds the content from CTeamDataMgr and sets which buttons can be used. The
 * buttons change nothing in the window themselves: they open an input box or send a message. A tap
 * on a member starts a private chat and leaves the name in m_selectedName, which
 * DelBtn_OnLButtonUp then offers. The window is registered as an observer of role properties from
 * construction to destruction, which keeps the checkbox up to date.
 */
#include "Classes/Windows/Social/TeamWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/DataMgr/PlayerNameText.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/InputBoxCL.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/TeamMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr int kPromptTeamFormed = 100157;
constexpr int kTextJoinedTeamOf = 449;
constexpr uint32_t kImageMemberSelected = 1901101040;
constexpr RDColor kLeaderColor{0xFFFF9C00};
constexpr int kSecondColumnX = 107;
constexpr int kMaxNameBytes = 14;
/// The bar's position of the list's first row.
constexpr int kFirstScrollPos = 1;

}  // namespace

TeamWnd::TeamWnd(const std::string& name) : BackdropWnd(name)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    PlayOpenAndCloseSounds();
    Build("TeamWnd");
    KeepOwnSize();
    Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable);

    OnTap("CloseBtn", [] { CloseWnd<TeamWnd>(); });
    OnTap("NewBtn", &TeamWnd::NewAddBtn_OnLButtonUp);
    OnTap("AddBtn", &TeamWnd::NewAddBtn_OnLButtonUp);
    OnTap("DelBtn", &TeamWnd::DelBtn_OnLButtonUp);
    OnTap("LeaveBtn", &TeamWnd::LeaveBtn_OnLButtonUp);
    if (auto* allow = Child<RDWnd2DCheckCL>("AllowCB")) {
        // With automatic change on, a tap would move the mark ahead of the server's answer.
        allow->SetAutoChange(false);
        OnTap("AllowCB", &TeamWnd::AllowCB_OnLButtonUp);
    }
    if (auto* leader = Child<RDWnd2DEditCL>("LeaderEdit")) {
        leader->SetTextColorM(kLeaderColor);
        MakeLabel("LeaderEdit");
    }
    auto* list = Child<RDWnd2DListBoxCL>("MemberLB");
    if (list) {
        list->SetFillAllLineBack(false);
        list->SetColumnNum(2);
        list->SetColumnPos(0, 0);
        list->SetColumnPos(1, kSecondColumnX);
        Bind("MemberLB", WndEvent::ListSelectChange, &TeamWnd::MemberLB_OnSelectChange);
        Bind("MemberLB", WndEvent::ListTopChange, &TeamWnd::MemberLB_OnPosChange);
    }
    if (auto* bar = Child<RDWnd2DScrollBarVCL>("VScrollBar")) {
        bar->SetRangeM(0, 100);
        bar->SetStep(5);
        if (list) {
            // List and bar follow each other: the bar passes its movement to the list here, and
            // MemberLB_OnPosChange brings the list's own scrolling back to the bar.
            bar->SetOnScrollChange([list](EventDataD& event) { list->msgExternalScroll(event); });
            list->makeExternalScrollBar(bar);
        }
        bar->SetCurPosNoEvent(kFirstScrollPos);
    }
    // Opening the window is not joining a team, so no message is shown.
    UpdateUI_Members(false);
}

void TeamWnd::MemberLB_OnPosChange()
{
    const auto* list = Child<RDWnd2DListBoxCL>("MemberLB");
    // The list counts its top row from 0 and the bar from 1, so top row 4 puts the bar at 5. The
    // position is set without an event so that the list is not scrolled in turn.
    if (auto* bar = Child<RDWnd2DScrollBarVCL>("VScrollBar"); bar && list)
        bar->SetCurPosNoEvent(list->GetTopIdx() + kFirstScrollPos);
}

TeamWnd::~TeamWnd()
{
    // The observer list holds this window's address, so it has to be taken out before the window
    // goes.
    GameDataObsever::GetInstance()->UnRegisterRolePropertyObs(this);
}

void TeamWnd::UpdateUI_Members(bool joined)
{
    auto* list = Child<RDWnd2DListBoxCL>("MemberLB");
    if (list)
        list->Clear();
    SetChildGbk("LeaderEdit", {});
    UpdataRoleProperty();

    const CTeamDataMgr& teams = *CTeamDataMgr::GetInstance();
    const Proto::TEAM_INFO& team = teams.GetTeamInfo();
    // An empty list says why it is empty.
    SetChildVisible("NoTeamLine", !teams.HasTeam());
    SetChildVisible("NoMemberLine", false);
    // Without a team only a new one can be started. With one, anybody may leave, but adding and
    // removing are open to the leader alone.
    if (!teams.HasTeam()) {
        SetChildEnable("NewBtn", true);
        SetChildEnable("AddBtn", false);
        SetChildEnable("DelBtn", false);
        SetChildEnable("LeaveBtn", false);
        return;
    }
    SetChildEnable("LeaveBtn", true);
    SetChildEnable("NewBtn", false);
    SetChildGbk("LeaderEdit", team.text1.Str());
    const bool leads = team.param2 == Tools::GetPlayerSelfGUID();
    SetChildEnable("AddBtn", leads);
    SetChildEnable("DelBtn", leads);

    // The leader reads that the team was formed, and anyone else whose team was joined. Both come
    // before the check on the list, so they do not depend on it.
    if (joined && leads)
        Tools::ShowMessage(kPromptTeamFormed);
    else if (joined)
        Tools::AddTempSystemInfo(
            Text(kTextJoinedTeamOf, StringHelper::convertGBKToUTF8(PlainPlayerName(team.text1.View()), true)));

    if (!list)
        return;
    for (const Proto::TEAM_MEMBER& member : teams.GetMembers()) {
        // The leader already stands in LeaderEdit. In a team of one the list therefore stays empty
        // and NoMemberLine appears.
        if (member.roleName == team.text1)
            continue;
        list->ListAddString(member.roleName.Str());
        list->SetSelectImage(list->GetStrNum() - 1, kImageMemberSelected);
    }
    SetChildVisible("NoMemberLine", list->GetStrNum() == 0);
    if (auto* bar = Child<RDWnd2DScrollBarVCL>("VScrollBar"))
        list->makeExternalScrollBar(bar);
}

void TeamWnd::UpdataRoleProperty()
{
    if (auto* allow = Child<RDWnd2DCheckCL>("AllowCB"))
        allow->SetCheckM(Tools::GetSelfTeamSwitch());
}

// Serves both the new and the add button: either way the player enters a name for an invitation.
void TeamWnd::NewAddBtn_OnLButtonUp()
{
    InputBoxCL::Show(InputBoxCL::kTeamInvite, Wording("请输入您想添加进队伍的人的名字"))
        ->SetTextMaxCharNum(kMaxNameBytes);
}

void TeamWnd::DelBtn_OnLButtonUp()
{
    InputBoxCL* box = InputBoxCL::Show(InputBoxCL::kTeamKick, Wording("请输入您想从队伍中删除的人的名字"));
    box->SetTextMaxCharNum(kMaxNameBytes);
    // The name last tapped in the list is filled in; with none chosen, the box opens empty.
    if (!m_selectedName.empty())
        box->SetInputBoxText(m_selectedName);
}

void TeamWnd::LeaveBtn_OnLButtonUp()
{
    if (CTeamDataMgr::GetInstance()->HasTeam())
        CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::TeamLeave>());
}

void TeamWnd::AllowCB_OnLButtonUp()
{
    // The box follows the server's answer, through UpdataRoleProperty.
    const auto* allow = Child<RDWnd2DCheckCL>("AllowCB");
    if (!allow)
        return;
    // The box still shows the old state at this point, so its opposite is what the player wants.
    SendTeamSwitch(!allow->GetCheckM());
}

void TeamWnd::MemberLB_OnSelectChange(EventDataD& event)
{
    // The old choice is dropped first, so an event that chooses nobody also leaves no name for the
    // removal box.
    m_selectedName.clear();
    // Only a touch chooses; the rebuilding of the list selects too.
    if (RDGetUIManager()->GetCurMouseInWndIDM() != "MemberLB")
        return;
    const auto* list = Child<RDWnd2DListBoxCL>("MemberLB");
    const int row = event.m_nY;
    if (!list || row < 0 || event.m_nX < 0 || row >= list->GetStrNum())
        return;
    // Names fill the two columns in turn, so it takes both row and column to find the player: the
    // third name is in row 1, column 0.
    m_selectedName = list->GetString(row, event.m_nX);
    Tools::StartPrivateChat(m_selectedName);
}
