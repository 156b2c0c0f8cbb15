/*
 * Fills a two-column list with the campaigns that fit the player's level, sets a fixed column of
 * join buttons against the visible rows, and carries out a requested exit when the window is
 * destroyed. UpdateUI rebuilds the rows from four groups of the store, while m_nameIds keeps the
 * id to join for each name. The buttons stay in place while the list scrolls, so both scroll
 * handlers end in UpdateJoinBtns. Selecting a row asks for its detail, and UpdateUI_Campaign shows
 * the reply only if that row is still selected.
 */
#include "Classes/Windows/Activity/CampaignLeft.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Windows/Activity/Campaign.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/World/GameSence.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"

namespace {

constexpr int kTextQuitGame = 312;
constexpr int kTextQuitToLogin = 313;
constexpr int kRedrawTimer = 1;
constexpr int kRedrawMs = 100;
constexpr int kTimesColumnX = 155;
constexpr int kRowOffsetY = 15;
constexpr int kScrollRange = 100;
constexpr int kScrollStep = 5;

std::string JoinButton(int index)
{
    return "BtnJoin" + std::to_string(index);
}

// Without a player the level is 0, which lets through only campaigns whose lower bound param3 is
// 0.
uint32_t PlayerLevel()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    return player ? static_cast<uint32_t>(player->GetRoleProperty()[RoleAttr::Level]) : 0;
}

/// "2/5 次", or "3/无限制".
std::string DescribeTimes(const Proto::CAMPAIGN_INFO& info)
{
    // A param6 of 0 means no limit, so it is worded and not printed as a number.
    const std::string most = info.param6 == 0 ? GbkWording("无限制") : std::to_string(info.param6) + GbkWording(" 次");
    return std::to_string(info.param5) + "/" + most;
}

}  // namespace

CampaignLeft::CampaignLeft(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    if (Build()) {
        SetFlagsM(kWndTopOnActivate);
        SetMoveWithLBM();
        SetIsESCClose(true);
    }
    IgnoreTouches("GUI_2");
    OnTap("ExitGame", &CampaignLeft::ExitGame_OnLButtonUp);
    OnTap("ReturnGame", &CampaignLeft::ReturnGame_OnLButtonUp);
    // Closing by this button counts as returning to the game, since m_exitRequested stays false.
    OnTap("CloseBtn", &CampaignLeft::ReturnGame_OnLButtonUp);
    MakeLabel("CampaignNPCEdit");
    MakeReadOnly("CampaignDescRE");
    MakeReadOnly("CampaignAwardRE");

    if (RDWnd2DListBoxCL* list = List()) {
        list->SetScrollBarImage(0, 0, 0, 0);
        list->SetColumnNum(2);
        list->SetColumnPos(0, 0);
        list->SetColumnPos(1, kTimesColumnX);
        list->SetOffsetY(kRowOffsetY);
        list->SetOffsetX(0);
    }
    Bind("CampaignList", WndEvent::ListSelectChange, &CampaignLeft::ItemLB_OnSelectChange);
    Bind("CampaignList", WndEvent::ListTopChange, &CampaignLeft::ItemLB_OnPosChange);
    if (auto* bar = Child<RDWnd2DScrollBarVCL>("VScrollBar")) {
        bar->SetRangeM(0, kScrollRange);
        bar->SetStep(kScrollStep);
        // The position is set before the change event is bound below, so it does not reach
        // ItemLB_OnScrollChange.
        bar->SetCurPosNoEvent(1);
    }
    Bind("VScrollBar", WndEvent::ScrollChange, &CampaignLeft::ItemLB_OnScrollChange);
    for (int index = 0; index < kJoinButtons; ++index) {
        // The index is captured by value because each button needs its own. It is a place on the
        // screen, not a row; the row also depends on how far the list has scrolled.
        if (RDWnd2DBaseCL* button = OnTap(JoinButton(index), [this, index] { JoinBtn_OnLButtonUp(index); })) {
            button->SetWndParam(static_cast<uint32_t>(index));
            button->SetVisibleM(false);
        }
    }
    // Leaving goes to the login unless the opener calls SetQuiteType(true) afterwards; the call
    // also gives the exit button its first label.
    SetQuiteType(false);

    CampaignDataMgr::GetInstance()->ClearCampaignData();
    CampaignDataMgr::SendCampaignListReq();
    AddTimer(kRedrawTimer, kRedrawMs, [this](int id) { OnTimer(id); });
    UpDatedataM();
}

// Leaving is put off until the window goes away. Only ExitGame_OnLButtonUp sets m_exitRequested,
// so a window closed in another way ends here without leaving the game.
CampaignLeft::~CampaignLeft()
{
    if (!m_exitRequested)
        return;
    if (m_quitGame)
        GameWndLibAPI::DoQuiteGame();
    else
        GameWndLibAPI::DoQuiteToLogin();
}

RDWnd2DListBoxCL* CampaignLeft::List() const
{
    return Child<RDWnd2DListBoxCL>("CampaignList");
}

void CampaignLeft::SetQuiteType(bool quitGame)
{
    m_quitGame = quitGame;
    SetChildUtf8("ExitGame", Text(quitGame ? kTextQuitGame : kTextQuitToLogin));
}

void CampaignLeft::ExitGame_OnLButtonUp()
{
    // Must come before the close, because the destructor reads it.
    m_exitRequested = true;
    CloseWnd<CampaignLeft>();
}

void CampaignLeft::ReturnGame_OnLButtonUp()
{
    CloseWnd<CampaignLeft>();
}

void CampaignLeft::OnTimer(int timerId)
{
    if (timerId != kRedrawTimer)
        return;
    for (const char* text : {"CampaignDescRE", "CampaignAwardRE"}) {
        if (RDWnd2DBaseCL* control = Child(text))
            control->Invalidate();
    }
}

void CampaignLeft::UpdateUI()
{
    RDWnd2DListBoxCL* list = List();
    if (!list)
        return;
    // The rows and m_nameIds are emptied together: a name left in the map would count as a
    // duplicate and its row would not be added again.
    list->Clear();
    m_nameIds.clear();
    const CampaignDataMgr& store = *CampaignDataMgr::GetInstance();
    // The order of the groups is the order of the rows. When a name occurs in several groups, the
    // first one admitted sets the row's place, times and text id.
    AddCampaignsToListBox(store.GetRunningCampaigns());
    AddCampaignsToListBox(store.GetSoonCampaigns());
    AddCampaignsToListBox(store.GetWaitingCampaigns());
    AddCampaignsToListBox(store.GetEndedCampaigns());
    // There are at most nine buttons for the rows: 12 rows give 9, and 5 rows give 5.
    m_rowCount = std::min(list->GetStrNum(), kJoinButtons);
    list->SetVisibleM(true);
    list->makeExternalScrollBar(Child<RDWnd2DScrollBarVCL>("VScrollBar"));
    UpdateJoinBtns();
}

void CampaignLeft::AddCampaignsToListBox(const CampaignDataMgr::CampaignList& campaigns)
{
    RDWnd2DListBoxCL* list = List();
    if (!list)
        return;
    const uint32_t level = PlayerLevel();
    for (const CampaignInfoEx& entry : campaigns) {
        const Proto::CAMPAIGN_INFO& info = entry.info;
        // Both bounds are inclusive: with param3 10 and param4 20, levels 10 and 20 are listed, 9
        // and 21 are not.
        if (level < info.param3 || level > info.param4)
            continue;
        const std::string name = info.text1.Str();
        // Zero marks a campaign that is listed but cannot be joined now.
        const uint32_t joinable = entry.canJoin ? info.param1 : 0;
        const auto mapped = m_nameIds.find(name);
        // A repeated name adds no row and can only supply a missing id to join. If id 7 comes
        // first and cannot be joined, and id 8 of the same name can, the name maps to 8 while the
        // row's text id stays 7, so details are asked for 7 and joining sends 8.
        if (mapped != m_nameIds.end()) {
            if (mapped->second == 0)
                mapped->second = joinable;
            continue;
        }
        m_nameIds[name] = joinable;
        // Two strings make up one row, name first and times second, so these calls must stay in
        // this order. The id is then attached to the row just added, the last one.
        list->ListAddString(name);
        list->ListAddString(DescribeTimes(info));
        list->SetTextID(list->GetStrNum() - 1, 0, info.param1);
    }
}

// An unknown name and a campaign that cannot be joined both give 0, so callers need a single test.
uint32_t CampaignLeft::JoinableIdOf(const std::string& name) const
{
    const auto found = m_nameIds.find(name);
    return found == m_nameIds.end() ? 0 : found->second;
}

void CampaignLeft::UpdateJoinBtns()
{
    const RDWnd2DListBoxCL* list = List();
    const int top = list ? list->GetTopIdx() : 0;
    for (int index = 0; index < kJoinButtons; ++index) {
        const bool shown = index < m_rowCount;
        SetChildVisible(JoinButton(index), shown);
        // Button 0 stands beside the top visible row: with the list scrolled to row 3, button 2 is
        // enabled by the name in row 5.
        if (shown && list)
            SetChildEnable(JoinButton(index), JoinableIdOf(list->GetString(top + index, 0)) != 0);
    }
}

// The list has moved by itself, so the scroll bar is brought into line with it;
// ItemLB_OnScrollChange handles the other direction.
void CampaignLeft::ItemLB_OnPosChange()
{
    if (RDWnd2DListBoxCL* list = List())
        list->makeExternalScrollBar(Child<RDWnd2DScrollBarVCL>("VScrollBar"));
    UpdateJoinBtns();
}

void CampaignLeft::ItemLB_OnScrollChange(EventDataD& event)
{
    if (RDWnd2DListBoxCL* list = List())
        list->msgExternalScroll(event);
    UpdateJoinBtns();
}

void CampaignLeft::ItemLB_OnSelectChange()
{
    const RDWnd2DListBoxCL* list = List();
    const int row = list ? list->GetCurSel().row : -1;
    // A missing list gives row -1, so the first test returns before the list is used.
    if (row < 0 || row >= list->GetStrNum())
        return;
    // The old texts are blanked first, so that they do not stand beside the new selection while
    // the reply is on its way.
    SetChildGbk("CampaignNPCEdit", "");
    SetChildGbk("CampaignDescRE", "");
    SetChildGbk("CampaignAwardRE", "");
    CampaignDataMgr::SendCampaignDetailReq(list->GetTextID(row, 0));
}

void CampaignLeft::UpdateUI_Campaign(const Proto::CampaignDetailAck& detail)
{
    const RDWnd2DListBoxCL* list = List();
    const int row = list ? list->GetCurSel().row : -1;
    // Replies may arrive after the selection has moved on. If 7 and then 8 are selected, the
    // detail of 7 is dropped because the current row holds 8.
    if (row < 0 || row >= list->GetStrNum() || list->GetTextID(row, 0) != detail.campaignId)
        return;
    ShowCampaignDetail(*this, detail);
}

void CampaignLeft::JoinBtn_OnLButtonUp(int index)
{
    const RDWnd2DListBoxCL* list = List();
    if (!list)
        return;
    const int row = index + list->GetTopIdx();
    // A tap can come when the list holds fewer rows than the buttons assume, so the row is checked
    // again.
    if (row < 0 || row >= list->GetStrNum())
        return;
    // The id is looked up at the moment of the tap, and 0 sends nothing.
    if (const uint32_t id = JoinableIdOf(list->GetString(row, 0)); id != 0)
        CampaignDataMgr::SendCampaignJoinNtf(id);
}
