/*
 * Combines the server's privilege states and level prices with the shop table, and shows the
 * result in filtered pages of VipAction cells. The setters only store what arrives; UpdateUI then
 * sorts the ids, filters them, works out the page and fills the cells, each stage reading the
 * result of the one before. A timer counts the seconds since the last remaining time was set and
 * asks for a fresh list when the earliest privilege runs out. The constructor sends the first
 * request, so the cells have no data until the answer comes.
 */
#include "Classes/Windows/Activity/VipWnd.h"

#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Activity/VipAction.h"
#include "Classes/Windows/Activity/VipLevelSel.h"
#include "Classes/Windows/Activity/VipRequests.h"
#include "Classes/Windows/Item/GUITipBase.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/VipshopConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr int kSecondTimer = 1;
constexpr int kSecondMs = 1000;
constexpr uint32_t kFilterNormal = 1931800008;
constexpr uint32_t kFilterCurrent = 1931800009;
constexpr uint32_t kFilterLocked = 1931800010;
constexpr RDColor kDescColor = 0xFFC08B63;
constexpr RDColor kWhite = 0xFFFFFFFF;
constexpr uint32_t kDisabledLook = 0x400000;
constexpr int kDefaultX[VipWnd::kPerPage] = {52, 139, 228, 318, 52, 140, 229, 318};
constexpr int kDefaultY[VipWnd::kPerPage] = {220, 219, 220, 221, 356, 356, 356, 356};
constexpr WordingKey kDefaultDescription(
    "您好，这个是VIP功能！专区购买VIP等级可以享受<=需求VIP等级的所有功能，也可以单独购买单个功能！");

const DATA::Vipshop* RecordOf(uint16_t id)
{
    const DATA::VipshopConfig* table = DBManager::GetInstance()->GetVipshopConfig();
    return table ? table->Get(id) : nullptr;
}

std::string ActionCell(int index)
{
    return Format("VipAction%d", index);
}

// The last state is included. Refreshes stop at kDown, while the constructor goes on to kDisabled
// to give the locked look.
void SetButtonImage(RDWnd2DButtonCL* button, uint32_t image, int lastState)
{
    if (!button)
        return;
    for (int state = RDWnd2DButtonCL::kNormal; state <= lastState; ++state)
        button->SetTexture(state, image);
}

}  // namespace

VipWnd::VipWnd(const std::string& name)
    : GameWnd(name), m_filterLower(LuaAux::GetLuaGlobal("VIPFilterLevelLower", false))
{
    PlayOpenAndCloseSounds();
    if (Build("VipWnd")) {
        SetMoveWithLBM();
        SetIsESCClose(true);
        SetFlagsM(kWndTopOnActivate);
    }
    CenterInParent(*this);
    IgnoreTouches("GUI_2");

    for (int index = 0; index < kPerPage; ++index) {
        RDPoint at{kDefaultX[index], kDefaultY[index]};
        // The layout's placeholder gives the position and is then closed, because the real cell
        // takes over its name and is later found by it. The default coordinates serve when there
        // is no placeholder.
        if (RDWnd2DBaseCL* placeholder = FindChild(ActionCell(index))) {
            at = placeholder->GetPosM();
            placeholder->CloseM();
        }
        auto* cell = new VipAction(ActionCell(index), this);
        cell->SetPosM(at.x, at.y);
        cell->AttachNode();
        cell->SetVisibleM(true);
    }

    CloseOnTap("Close");
    if (auto* desc = Child<RDWnd2DRichEditCL>("Desc")) {
        desc->SetEditEnable(false);
        desc->SetCanRevMsg(false);
        desc->SetDefaultTextColor(kDescColor);
        SetControlUtf8(desc, LuaAux::GetLuaGlobal("VIPPanelDescription", Wording(kDefaultDescription)));
    }
    SetChildEnable("BtnPrev", false);
    SetChildEnable("BtnNext", false);
    OnTap("BtnPrev", [this] { MovePage(-1); });
    OnTap("BtnNext", [this] { MovePage(1); });
    if (RDWnd2DBaseCL* page = Child("EditPage")) {
        page->AddFlagsM(kDisabledLook);
        page->SetEnableM(false);
        page->SetTextColorM(kWhite);
    }
    // There is one badge for each level from 0 up, all hidden until SetLevel shows the one that
    // applies.
    for (int level = 0; level <= kMaxLevel; ++level) {
        if (RDWnd2DBaseCL* badge = Child(Format("VIP%d", level))) {
            badge->SetWndParam(level);
            badge->SetVisibleM(false);
            badge->SetTipFunction("tipLayoutFunctionVipLevel");
            Bind(Format("VIP%d", level), WndEvent::TipsInit, &VipWnd::LevelTipInit);
        }
    }
    for (int filter = 0; filter < kFilters; ++filter) {
        const std::string button = Format("BtnFilter%d", filter);
        if (auto* control = Child<RDWnd2DButtonCL>(button)) {
            // The filters start locked and disabled; the first UpdateShowData enables them once
            // there is something to filter.
            SetButtonImage(control, kFilterLocked, RDWnd2DButtonCL::kDisabled);
            control->SetEnableM(false);
            control->SetWndParam(filter);
            OnTap(button, [this, filter] { ChooseFilter(filter); });
        }
        IgnoreTouches(Format("ImgFilter%d", filter));
    }
    OnTap("BtnBuyVip", &VipWnd::BuyVip_OnLButtonUp);
    VipRequests::AskForList();
}

// The level dialog sits on the desktop and not inside this panel, so it has to be closed
// explicitly.
void VipWnd::CloseM()
{
    if (RDWndBaseCL* dialog = RDGetWndDeskTop()->FindChildM(VipLevelSel::kName))
        dialog->CloseM();
    GameWnd::CloseM();
}

void VipWnd::SetActionStates(std::span<const Proto::VIP_ITEM> items)
{
    using State = Proto::VIP_ITEM;
    // Each list replaces the former one, so a privilege that is no longer listed counts as
    // inactive.
    m_states.clear();
    for (const Proto::VIP_ITEM& item : items) {
        const bool active = item.param2 == State::kForGood || item.param2 == State::kForATime;
        // Only a privilege bought for a time keeps its seconds; -1 marks the others as having no
        // limit.
        m_states[item.param1] = {active, item.param2 == State::kForATime ? static_cast<int>(item.param3) : -1,
                                 item.param4};
    }
}

// Adds or overwrites levels without clearing, so levels absent from a later message keep their old
// values.
void VipWnd::SetLevelTable(std::span<const Proto::VIP_LEVEL> levels)
{
    for (const Proto::VIP_LEVEL& level : levels)
        m_levels[level.param1] = {level.param2, level.param3};
}

// An unknown level costs 0, which the level dialog treats as not for sale.
uint32_t VipWnd::GetVipLevelCostVal(int level) const
{
    const auto found = m_levels.find(level);
    return found == m_levels.end() ? 0 : found->second.cost;
}

uint32_t VipWnd::GetVipLevelTimeVal(int level) const
{
    const auto found = m_levels.find(level);
    return found == m_levels.end() ? 0 : found->second.time;
}

// Each counted purchase pays for one answer: after two purchases, two calls return true and the
// third returns false.
bool VipWnd::TakePurchaseAnswer()
{
    if (m_purchasesAsked == 0)
        return false;
    --m_purchasesAsked;
    return true;
}

// A level out of range is treated as 0, so exactly one badge is chosen in every case.
void VipWnd::SetLevel(int level)
{
    m_level = level < 0 || level > kMaxLevel ? 0 : level;
    for (int badge = 0; badge <= kMaxLevel; ++badge) {
        if (RDWnd2DBaseCL* image = FindChild(Format("VIP%d", badge)))
            image->SetVisibleM(badge == m_level);
    }
}

void VipWnd::SetRemainTime(int seconds)
{
    m_remain = seconds == 0 ? -1 : seconds;
    // A count of -1 means the timer has not been started yet. The test must come before the reset
    // to 0, so that later calls restart the count without adding a second timer.
    if (m_seconds == -1)
        AddTimer(kSecondTimer, kSecondMs, [this](int) { OnSecond(); });
    m_seconds = 0;
}

void VipWnd::OnSecond()
{
    ++m_seconds;
    // The request is repeated every second until a new remaining time resets the count or
    // UpdateData moves the expiry.
    if (m_hasExpiry && m_seconds >= m_expiry)
        VipRequests::AskForList();
}

void VipWnd::OnLevelExpire()
{
    VipRequests::AskForList();
}

// The order is fixed, because each step works on the members that the previous one has filled.
void VipWnd::UpdateUI()
{
    UpdateData();
    UpdateShowData();
    UpdatePage();
    UpdateAction();
}

void VipWnd::UpdateData()
{
    m_allIds.clear();
    m_hasExpiry = false;
    const DATA::VipshopConfig* table = DBManager::GetInstance()->GetVipshopConfig();
    // Without the shop table no privilege can be described, so the states go as well and the page
    // comes out empty.
    if (!table) {
        m_states.clear();
        return;
    }
    for (const auto& [id, record] : table->byId)
        m_allIds.push_back(id);
    const auto isActive = [this](uint16_t id) {
        const auto state = m_states.find(id);
        return state != m_states.end() && state->second.active;
    };
    // Active privileges come first, then the table's own index decides; equal ones keep the order
    // of the table. The ids come from that same table, so Get finds each of them.
    std::ranges::stable_sort(m_allIds, [&](uint16_t a, uint16_t b) {
        if (isActive(a) != isActive(b))
            return isActive(a);
        return table->Get(a)->index < table->Get(b)->index;
    });
    // Looks for the shortest time limit, skipping -1. Limits of -1, 90 and 30 give 30, and the
    // expiry is set to 31 so that the list is asked for just after the time has run out.
    int earliest = -1;
    for (const auto& [id, state] : m_states) {
        if (state.remaining != -1 && (earliest == -1 || state.remaining < earliest))
            earliest = state.remaining;
    }
    if (earliest != -1) {
        m_hasExpiry = true;
        m_expiry = earliest + 1;
    }
}

void VipWnd::UpdateShowData()
{
    // A filter of -1 means no data has been shown yet; the first pass unlocks the buttons and
    // selects filter 0, which shows everything.
    if (m_filter == -1) {
        for (int filter = 0; filter < kFilters; ++filter)
            SetChildEnable(Format("BtnFilter%d", filter), true);
        m_filter = 0;
    }
    for (int filter = 0; filter < kFilters; ++filter) {
        auto* button = FindChild<RDWnd2DButtonCL>(Format("BtnFilter%d", filter));
        auto* image = FindChild<RDWnd2DImageCL>(Format("ImgFilter%d", filter));
        // Filters above the player's level look locked but still work, and the chosen one never
        // looks locked.
        const bool locked = filter > m_level && filter != m_filter;
        if (filter == m_filter)
            SetButtonImage(button, kFilterCurrent, RDWnd2DButtonCL::kDown);
        else
            SetButtonImage(button, locked ? kFilterLocked : kFilterNormal, RDWnd2DButtonCL::kDown);
        if (image)
            image->SetGrayImage(locked);
    }
    m_shownIds.clear();
    for (const uint16_t id : m_allIds) {
        const DATA::Vipshop* record = RecordOf(id);
        const int level = record ? record->level : 0;
        // Filter 3 shows the privileges of level 3, or of levels 1 to 3 when m_filterLower is set.
        // Level 0, also used for a missing record, appears only under filter 0.
        if (m_filter == 0 || level == m_filter || (m_filterLower && level != 0 && level <= m_filter))
            m_shownIds.push_back(id);
    }
}

void VipWnd::UpdatePage()
{
    const int count = static_cast<int>(m_shownIds.size());
    // Pages count from 0. With eight cells, 16 privileges end on page 1 and 17 on page 2; an empty
    // list still has page 0 and reads "1/1".
    m_lastPage = count == 0 ? 0 : (count % kPerPage == 0 ? count / kPerPage - 1 : count / kPerPage);
    // The list may have shrunk since the page was chosen, so the page is pulled back to the last
    // one that exists.
    m_page = std::clamp(m_page, 0, m_lastPage);
    SetChildEnable("BtnPrev", m_page != 0);
    SetChildEnable("BtnNext", m_page != m_lastPage);
    SetChildGbk("EditPage", Format("%d/%d", m_page + 1, m_lastPage + 1));
}

void VipWnd::UpdateAction()
{
    for (int index = 0; index < kPerPage; ++index) {
        auto* cell = FindChild<VipAction>(ActionCell(index));
        if (!cell)
            continue;
        // Cell 3 of page 1 shows entry 11. Cells past the end of the list are hidden, and
        // SetActionInfo shows them again when needed.
        const size_t shown = static_cast<size_t>(m_page * kPerPage + index);
        if (shown >= m_shownIds.size()) {
            cell->SetVisibleM(false);
            continue;
        }
        const uint16_t id = m_shownIds[shown];
        const auto state = m_states.find(id);
        // A privilege the server has not listed appears as inactive with a price of 0.
        const ActionState values = state == m_states.end() ? ActionState{false, 0, 0} : state->second;
        cell->SetActionInfo(id, values.active, values.remaining, values.price);
    }
}

// The sorted ids do not depend on the filter, so UpdateData is not needed. The page is kept as far
// as the new list allows.
void VipWnd::ChooseFilter(int filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    UpdateShowData();
    UpdatePage();
    UpdateAction();
}

void VipWnd::MovePage(int step)
{
    // A step past either end leaves the page unchanged, and nothing is redrawn.
    const int page = std::clamp(m_page + step, 0, m_lastPage);
    if (page == m_page)
        return;
    m_page = page;
    UpdatePage();
    UpdateAction();
}

void VipWnd::LevelTipInit(EventDataD& event)
{
    constexpr int kRefreshMs = 1000;
    GUITipBase* tip = WndHandle<GUITipBase>::FromId(static_cast<int>(event.m_lParam)).Get();
    if (!tip)
        return;
    tip->AddTimer(0, kRefreshMs);
    tip->AddParam("level", m_level);
    // Subtracts the seconds counted since the time was set, so 3600 with 60 passed gives 3540.
    // SetRemainTime stores -1 for no limit, and the result is then below zero.
    tip->AddParam("time", m_remain - m_seconds);
}

void VipWnd::BuyVip_OnLButtonUp()
{
    // The button works as a switch: a second tap closes the dialog instead of opening another
    // under the same name.
    if (RDWndBaseCL* open = RDGetWndDeskTop()->FindChildM(VipLevelSel::kName); open && open->IsLiveM())
        return open->CloseM();
    // On the desktop's node, so that it is placed on the screen rather than inside the panel.
    (new VipLevelSel())->AttachNode();
}
