/*
 * Wires a script-built window with two pages of campaigns and keeps its controls in step with a
 * few fields. The constructor binds the controls, picks the opening page, empties the campaign
 * store and asks the server for a new list; UpdateUI and UpdateUI_Campaign take in what comes
 * back. Page changes go through m_page and then UpdatePageAndBtns, which marks the active page
 * button and passes on to UpdateJoinBtns. ShowCampaignDetail is a free function because
 * CampaignLeft fills its own controls of the same names with it.
 */
#include "Classes/Windows/Activity/Campaign.h"

#include "Classes/App/GameStatus.h"
#include "Classes/DataMgr/CampaignDataMgr.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameSettingParse.h"
#include "Network/Protocol/Messages/QuestMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

namespace {

constexpr int kRedrawTimer = 1;
constexpr int kRedrawMs = 100;
constexpr int kClockMs = 1000;
constexpr uint32_t kIconImage = 1990199998;
constexpr RDColor kTitleColor{0xff5b8c39};

// Index 3 gives "Btn1Join3" on the first page and "Btn2Join3" on the second. The constructor and
// UpdateJoinBtns both build names here, so they have to agree with the names in the window's
// script.
std::string ButtonName(int page, int index)
{
    return (page == Campaign::kFirstPage ? "Btn1Join" : "Btn2Join") + std::to_string(index);
}

/// The server writes a line break as the two characters "\n".
std::string WithLineBreaks(std::string text)
{
    return StringHelper::replace_all_distinct(text, "\\n", "\n");
}

}  // namespace

Campaign::Campaign(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    BuildScript();
    IgnoreTouches("GUI_2");
    CloseOnTap("CloseBtn");
    if (auto* check = Child<RDWnd2DCheckCL>("AutoPopTipCB")) {
        const GameBasicSetting* setting = GameSettingParse::GetInstance()->GetGameBasicSetting();
        // The box holds the opposite of the setting: it is ticked when m_AutoPopCampaign is false.
        // Without a setting it stays unticked.
        check->SetCheckM(setting && !setting->m_AutoPopCampaign);
    }
    // Bound after the box has its first state, so setting that state cannot run this handler and
    // save the settings.
    Bind("AutoPopTipCB", WndEvent::CheckChange, &Campaign::AutoPopTipCB_OnCheckChange);
    MakeLabel("CampaignListTitleEdit", RDWnd2DEditCL::kCenterHorizontally);
    if (auto* title = Child<RDWnd2DEditCL>("CampaignListTitleEdit"))
        title->SetTextColor(kTitleColor);
    MakeLabel("CampaignNPCEdit");
    MakeReadOnly("CampaignDescRE");
    MakeReadOnly("CampaignAwardRE");
    OnTap("BtnPageFirst", &Campaign::PageFirst_OnLButtonUp);
    OnTap("BtnPageSecond", &Campaign::PageSecond_OnLButtonUp);
    for (int page : {kFirstPage, kSecondPage}) {
        const int count = page == kFirstPage ? kFirstPageButtons : kSecondPageButtons;
        for (int index = 0; index < count; ++index) {
            // The index starts again at 0 on each page, so the parameter alone does not tell which
            // page a button belongs to.
            if (RDWnd2DBaseCL* button = OnTap(ButtonName(page, index), &Campaign::JoinBtn_OnLButtonUp))
                button->SetWndParam(static_cast<uint32_t>(index));
        }
    }
    for (int index = 0; index < kIcons; ++index) {
        if (auto* icon = Child<RDWnd2DImageCL>("Icon" + std::to_string(index))) {
            icon->SetFitSize(true);
            icon->SetImageID(kIconImage);
        }
    }
    GameStatus& status = *GameStatus::GetInstance();
    if (status.m_campaignPopup) {
        // The request to open on the second page works once: it is cleared as it is read, and the
        // next window starts on the first page unless it is set again.
        status.m_campaignPopup = false;
        m_page = kSecondPage;
    }
    // Both counts are still 0 here, so the join buttons and icons start hidden.
    UpdatePageAndBtns();

    // The old list goes before the new one is asked for, so the clearing cannot touch anything the
    // request brings.
    CampaignDataMgr::GetInstance()->ClearCampaignData();
    CampaignDataMgr::SendCampaignListReq();
    // The clock's id is anything but the redraw timer's.
    AddTimer(kRedrawTimer + 1, kClockMs, [this](int id) { OnTimer(id); });
    AddTimer(kRedrawTimer, kRedrawMs, [this](int id) { OnTimer(id); });
    UpDatedataM();
}

std::string Campaign::GetFullTimeInfo(uint32_t)
{
    return {};
}

// Serves both timers: the redraw timer returns early, and any other id counts as one second of the
// clock.
void Campaign::OnTimer(int timerId)
{
    if (timerId == kRedrawTimer) {
        for (const char* text : {"AutoPopTipRE", "CampaignDescRE", "CampaignAwardRE"}) {
            if (RDWnd2DBaseCL* control = Child(text))
                control->Invalidate();
        }
        return;
    }
    CampaignDataMgr& store = *CampaignDataMgr::GetInstance();
    // Zero means that the server time is not known yet, and the clock must not start counting from
    // it.
    if (store.GetServerTime() == 0)
        return;
    // The clock is advanced in the shared store by one for each tick, so its pace rests on
    // kClockMs being one second.
    store.SetServerTime(store.GetServerTime() + 1);
    SetChildGbk("CampaignListTitleEdit", GetFullTimeInfo(store.GetServerTime()));
}

void Campaign::UpdateUI()
{
    SetChildGbk("CampaignListTitleEdit", GetFullTimeInfo(CampaignDataMgr::GetInstance()->GetServerTime()));
    m_campaignIds.clear();
    m_nameValues.clear();
    UpdatePageAndBtns();
}

void ShowCampaignDetail(const RDWndBaseCL& window, const Proto::CampaignDetailAck& detail)
{
    SetControlGbk(FindControl(&window, "CampaignNPCEdit"), detail.text1.Str());
    SetControlGbk(FindControl(&window, "CampaignDescRE"), WithLineBreaks(detail.text2.Str()));
    SetControlGbk(FindControl(&window, "CampaignAwardRE"), WithLineBreaks(detail.text3.Str()));
}

void Campaign::UpdateUI_Campaign(const Proto::CampaignDetailAck& detail)
{
    ShowCampaignDetail(*this, detail);
}

void Campaign::AutoPopTipCB_OnCheckChange()
{
    GameSettingParse& settings = *GameSettingParse::GetInstance();
    GameBasicSetting* setting = settings.GetGameBasicSetting();
    const auto* check = Child<RDWnd2DCheckCL>("AutoPopTipCB");
    // If either is missing, nothing is changed or saved.
    if (!setting || !check)
        return;
    // The same inversion as in the constructor: ticking the box stores false. Both places must
    // change together.
    setting->m_AutoPopCampaign = !check->GetCheckM();
    settings.SaveGameBasicSetting();
}

void Campaign::PageFirst_OnLButtonUp()
{
    // Set before the update, which reads m_page.
    m_page = kFirstPage;
    UpdatePageAndBtns();
}

void Campaign::PageSecond_OnLButtonUp()
{
    m_page = kSecondPage;
    UpdatePageAndBtns();
}

void Campaign::UpdatePageAndBtns()
{
    if (auto* first = Child<RDWnd2DButtonCL>("BtnPageFirst"))
        first->SetIsActivePageBtn(m_page == kFirstPage);
    if (auto* second = Child<RDWnd2DButtonCL>("BtnPageSecond"))
        second->SetIsActivePageBtn(m_page == kSecondPage);
    UpdateJoinBtns();
}

void Campaign::UpdateJoinBtns()
{
    // Every button of both pages is set on each call, so the page just left is hidden too. With
    // the second page open and a count of 4, "Btn2Join0" to "Btn2Join3" show and all first-page
    // buttons are hidden.
    for (int index = 0; index < kFirstPageButtons; ++index)
        SetChildVisible(ButtonName(kFirstPage, index), m_page == kFirstPage && index < m_firstPageCount);
    for (int index = 0; index < kSecondPageButtons; ++index)
        SetChildVisible(ButtonName(kSecondPage, index), m_page == kSecondPage && index < m_secondPageCount);
    // The icons follow the second page's count, which pairs each with the join button of the same
    // index.
    for (int index = 0; index < kIcons; ++index)
        SetChildVisible("Icon" + std::to_string(index), m_page == kSecondPage && index < m_secondPageCount);
}
