/*
 * Shows item records that belong to GUIDataManager: the windows hand them to their cells by index
 * and mark which are open, but own no items. Opening a warehouse asks the server for its range of
 * sites, and a tap on an item asks for a move through GameItemData, without touching the cells.
 * Both windows keep the number of open cells from the role's properties, which limits the search
 * for a free cell, and close themselves from UpDatedataM once MayStayOpen says no. The gold dialog
 * hangs on the desktop and is found by name; its mode picks the texts, the limit and the direction
 * of the transfer.
 */
#include "Classes/Windows/Item/WareHouse.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr int kMoneyZOrder = 1;

constexpr int kTextTakeLimit = 75;
constexpr int kTextSaveLimit = 76;
constexpr int kTextTakeAmount = 77;
constexpr int kTextSaveAmount = 78;
constexpr int kTextTakeTitle = 79;
constexpr int kTextSaveTitle = 80;
constexpr int kTextTooMuch = 81;
constexpr int kTextNoAmount = 10001;

constexpr RDColor kTooMuchColor(0xffff0000);
constexpr RDColor kAllowedColor(0xff00ff00);
constexpr RDColor kZeroColor(0xffffffff);

// Null while there is no own player. The pointer leads into the player object, so callers fetch it
// anew for each use and don't keep it.
const SRoleProp* OwnRole()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    return player ? &player->GetRoleProperty() : nullptr;
}

// Positions travel as 16-bit numbers, so the first site plus the count must not exceed 65535.
void AskForRange(const SiteRange& range)
{
    auto request = MakeMessage<Proto::ItemSeg>();
    request.firstPosition = static_cast<uint16_t>(range.first);
    request.lastPosition = static_cast<uint16_t>(range.first + range.count);
    CNetMgr::GetInstance()->SendPkg(request);
}

/// Away from the keeper the warehouse closes, unless the server lets it be opened anywhere.
bool MayStayOpen()
{
    // The keeper check stands first because it also forgets a selected character that has left the
    // world; behind the flag it would be skipped whenever the warehouse may be opened anywhere.
    return GUIPublicApi::GetInstance()->CheckShowNPCWndForm() || GameStatus::GetInstance()->m_remoteWarehouse;
}

// Gives an index from 0, not a site, or -1. Closed cells don't count: with 20 open cells that are
// all taken the answer is -1, though cells 20 to 39 are empty. The size is tested as well, so an
// open count larger than the array can't run past its end.
template <class Slots>
int FirstFree(const Slots& slots, int open)
{
    for (int index = 0; index < static_cast<int>(slots.size()) && index < open; ++index) {
        if (!slots[static_cast<size_t>(index)].HasData())
            return index;
    }
    return -1;
}

// The sender comes from the event as a plain window, so the cast may give null; that and an empty
// cell are ignored.
void TakeBack(RDWndBaseCL* sender)
{
    auto* cell = dynamic_cast<RDItemCtrlCL*>(sender);
    const ItemGUIData* item = cell ? cell->GetGUIInfo() : nullptr;
    if (item && item->HasData())
        Tools::MoveItemToPakage(item);
}

// Callers pass the looked-up child unchecked, so a cell that the form lacks arrives here as null.
void PrepareCell(RDItemCtrlCL* cell, int index)
{
    if (!cell)
        return;
    cell->SetWndParam(static_cast<uint32_t>(index));
    cell->SetRBtnUse(false);
    cell->SetDBLBtnUse(false);
    cell->SetVisibleM(true);
}

}  // namespace

// The plain warehouse

WareHouse::WareHouse(const std::string& name) : GameWnd(name), ItemWindowBase(kItemWndWareHouse, this)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    PlayOpenAndCloseSounds();
    BuildScript();
    CloseOnTap("Close");
    OnTap("OutMoney", [this] { OpenMoneyDialog(false); });
    OnTap("SaveMoney", [this] { OpenMoneyDialog(true); });
    OnTap("SortOut", [] { GameItemData::ArrangeItems(Proto::ItemArrange::kWareHouse); });
    OnTap("ToShopMall", [] { GUIFormManager::GetInstance()->ShowWndByClassName("GameMall"); });
    MakeLabel("CountEdit");
    // m_openCells is still 0 here, so for a role with open cells this call runs UpdateDataTOGUI as
    // well. The loop below then adds the positions and the handlers.
    UpdataRoleProperty();

    // Without a role the count stays as it was, and with a count of 0 the loop below marks all
    // cells closed.
    if (const SRoleProp* role = OwnRole())
        m_openCells = (*role)[RoleAttr::WareHouseSize];
    GUIPublicApi::GetInstance()->CheckShowNPCWndForm();  // forgets a selected character that has left the world

    WareHouseData& slots = GUIDataManager::GetInstance()->GetWareHouseData();
    for (int index = 0; index < kCells; ++index) {
        // m_bFilled says that the cell is open, not that an item lies in it, which is what HasData
        // tells. With 20 open cells, index 19 is marked true and index 20 false.
        slots[static_cast<size_t>(index)].m_bFilled = index < m_openCells;
        slots[static_cast<size_t>(index)].m_nPos = kWareHouseSites.SiteOf(index);
        const std::string path = Format("Item%d", index);
        auto* cell = Child<RDItemCtrlCL>(path);
        PrepareCell(cell, index);
        Bind(path, WndEvent::RButtonUp, &WareHouse::Item_OnRButtonUp);
        if (cell)
            cell->SetItemInfo(&slots[static_cast<size_t>(index)]);
    }
    // Until the answer comes, the cells show what the manager already held.
    AskForRange(kWareHouseSites);
    GUIFormManager::GetInstance()->OpenItemWindow(kItemWndWareHouse);
}

WareHouse::~WareHouse()
{
    // Undoes OpenItemWindow of the constructor. The window can be destroyed when the manager or
    // the desktop is already gone, so both are tested for null.
    if (GUIFormManager* windows = GUIFormManager::PeekInstance())
        windows->CloseItemWindow(kItemWndWareHouse);
    // The gold dialog is a child of the desktop, not of this window, so it would stay open if it
    // weren't closed here.
    if (RDWndBaseCL* money = RDGetWndDeskTop() ? RDGetWndDeskTop()->FindChildM(WareHouseMoney::kName) : nullptr)
        money->CloseM();
}

// Reads the open count again before marking the records; without a role the last known count stays
// in use.
void WareHouse::UpdateDataTOGUI()
{
    if (const SRoleProp* role = OwnRole())
        m_openCells = (*role)[RoleAttr::WareHouseSize];
    WareHouseData& slots = GUIDataManager::GetInstance()->GetWareHouseData();
    for (int index = 0; index < kCells; ++index) {
        slots[static_cast<size_t>(index)].m_bFilled = index < m_openCells;
        if (auto* cell = Child<RDItemCtrlCL>(Format("Item%d", index)))
            cell->SetItemInfo(&slots[static_cast<size_t>(index)]);
    }
}

// The gold is written at each call, the cells are refreshed when the open count differs from the
// one kept. UpdateDataTOGUI stores the new count, so the next call with the same size leaves the
// cells alone.
void WareHouse::UpdataRoleProperty()
{
    const SRoleProp* role = OwnRole();
    SetChildGbk("CountEdit",
                Format("%llu", static_cast<unsigned long long>(role ? (*role)[RoleExtAttr::WareHouseGold] : 0)));
    if (role && (*role)[RoleAttr::WareHouseSize] != m_openCells)
        UpdateDataTOGUI();
}

int WareHouse::NoUseSiteIndex()
{
    return FirstFree(GUIDataManager::GetInstance()->GetWareHouseData(), m_openCells);
}

int WareHouse::MoveItemIn(ItemGUIData* item)
{
    const int index = FreeIndexFor(item);
    if (index == -1)
        return kMoveRefused;
    // The free index counts from 0 within this warehouse, while a move names its target by site,
    // hence SiteOf.
    GameItemData::MoveItem(item->m_nGUID, kWareHouseSites.SiteOf(index));
    // Says that the move was asked for, not that the item has arrived.
    return kMoveTaken;
}

void WareHouse::Item_OnRButtonUp(EventDataD& event)
{
    TakeBack(event.m_pWnd);
}

// Uses the open dialog again if there is one. One that is found but no longer live is on its way
// out, so a new one is made. SetIsSave runs in both cases: it switches the texts and the limit,
// and empties the amount typed before.
void WareHouse::OpenMoneyDialog(bool save)
{
    auto* dialog = dynamic_cast<WareHouseMoney*>(RDGetWndDeskTop()->FindChildM(WareHouseMoney::kName));
    if (!dialog || !dialog->IsLiveM()) {
        dialog = new WareHouseMoney(WareHouseMoney::kName, RDGetWndDeskTop());
        dialog->AttachNode(kMoneyZOrder + GetNode()->GetZOrder());
    }
    dialog->SetIsSave(save);
}

void WareHouse::UpDatedataM()
{
    if (!MayStayOpen()) {
        // The window must not be used after this, so the base class's update is skipped.
        CloseWnd<WareHouse>();
        return;
    }
    GameWnd::UpDatedataM();
}

int WareHouse::OnActiveM(bool active)
{
    if (active)
        GUIFormManager::GetInstance()->ActiveItemWindow(kItemWndWareHouse);
    return GameWnd::OnActiveM(active);
}

// The advanced warehouse

AdvWareHouse::AdvWareHouse(const std::string& name) : GameWnd(name), ItemWindowBase(kItemWndAdvWareHouse, this)
{
    BuildScript();
    IgnoreTouches("GUI_2");
    Tools::ModifyWndProperty(this, Tools::kWndDraggable | Tools::kWndEscCloses);
    CloseOnTap("Close");
    OnTap("SortOut", [] { GameItemData::ArrangeItems(Proto::ItemArrange::kAdvWareHouse); });
    OnTap("ToShopMall", [] { GUIFormManager::GetInstance()->ShowWndByClassName("GameMall"); });

    if (const SRoleProp* role = OwnRole())
        m_openCells = (*role)[RoleAttr::AdvWareHouseSize];
    // Works with m_openCells, so the count has to be read first.
    MarkOpenCells();
    for (int index = 0; index < kCells; ++index) {
        const std::string path = Format("Item%d", index);
        if (!FindChild(path))
            continue;  // the script may show fewer cells than records, page by page
        PrepareCell(Child<RDItemCtrlCL>(path), index);
        Bind(path, WndEvent::RButtonUp, &AdvWareHouse::Item_OnRButtonUp);
    }
    // Gives cell n record n, which is right for the first page, and m_page starts at 0.
    ShowAllCells();
    AskForRange(kAdvWareHouseSites);
    GUIFormManager::GetInstance()->OpenItemWindow(kItemWndAdvWareHouse);
}

AdvWareHouse::~AdvWareHouse()
{
    if (GUIFormManager* windows = GUIFormManager::PeekInstance())
        windows->CloseItemWindow(kItemWndAdvWareHouse);
}

// Marks the records of all pages, not just of the shown one: turning a page hands out other
// records without marking them, and the search for a free cell covers them all.
void AdvWareHouse::MarkOpenCells()
{
    AdvWareHouseData& slots = GUIDataManager::GetInstance()->GetAdvWareHouseData();
    for (int index = 0; index < kCells; ++index)
        slots[static_cast<size_t>(index)].m_bFilled = index < m_openCells;
}

void AdvWareHouse::ShowAllCells()
{
    AdvWareHouseData& slots = GUIDataManager::GetInstance()->GetAdvWareHouseData();
    for (int index = 0; index < kCells; ++index) {
        if (auto* cell = FindChild<RDItemCtrlCL>(Format("Item%d", index)))
            cell->SetItemInfo(&slots[static_cast<size_t>(index)]);
    }
}

// Points the 40 cells at the records of the shown page. On page 3, cell 23 gets record 3 * 40 + 23
// = 143, the last one; cells 24 to 39 would lie beyond the array and share m_empty instead.
void AdvWareHouse::UpdateDataTOGUI()
{
    AdvWareHouseData& slots = GUIDataManager::GetInstance()->GetAdvWareHouseData();
    for (int cell = 0; cell < kCellsPerPage; ++cell) {
        const int record = m_page * kCellsPerPage + cell;
        auto* control = Child<RDItemCtrlCL>(Format("Item%d", cell));
        if (control)
            control->SetItemInfo(record < kCells ? &slots[static_cast<size_t>(record)] : &m_empty);
    }
}

// Searches across the pages, so an item may land on a page that isn't shown.
int AdvWareHouse::NoUseSiteIndex()
{
    return FirstFree(GUIDataManager::GetInstance()->GetAdvWareHouseData(), m_openCells);
}

int AdvWareHouse::MoveItemIn(ItemGUIData* item)
{
    const int index = FreeIndexFor(item);
    // The index is tested first, so the item is read only once a free cell was found.
    if (index == -1 || !item->HasData())
        return kMoveRefused;
    GameItemData::MoveItem(item->m_nGUID, kAdvWareHouseSites.SiteOf(index));
    RDLog("发送物品移动包");
    return kMoveTaken;
}

void AdvWareHouse::Item_OnRButtonUp(EventDataD& event)
{
    TakeBack(event.m_pWnd);
}

void AdvWareHouse::UpDatedataM()
{
    if (!MayStayOpen()) {
        CloseWnd<AdvWareHouse>();
        return;
    }
    // The page is chosen through the window parameter: whoever turns the page sets it, and the
    // change is picked up here. It comes before the size check, so that a refresh there shows the
    // new page.
    if (const auto page = static_cast<int>(GetWndParam()); page != m_page) {
        m_page = page;
        UpdateDataTOGUI();
    }
    if (const SRoleProp* role = OwnRole(); role && (*role)[RoleAttr::AdvWareHouseSize] != m_openCells) {
        // The count must be stored before MarkOpenCells, which compares against it; storing it
        // also keeps this branch from running again at the next update.
        m_openCells = (*role)[RoleAttr::AdvWareHouseSize];
        MarkOpenCells();
        // The cells go on showing the page that is shown.
        UpdateDataTOGUI();
    }
    GameWnd::UpDatedataM();
}

int AdvWareHouse::OnActiveM(bool active)
{
    if (active)
        GUIFormManager::GetInstance()->ActiveItemWindow(kItemWndAdvWareHouse);
    return GameWnd::OnActiveM(active);
}

// Moving gold

WareHouseMoney::WareHouseMoney(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    // Leaves the title, the texts and the limit blank: they are filled by SetIsSave, which has to
    // follow the construction.
    if (Build(kName)) {
        Tools::ModifyWndProperty(this, Tools::kWndDraggable | Tools::kWndEscCloses);
        IgnoreTouches("GUI_2");
        CenterInParent(*this);
        for (const char* label : {"Title", "Info1", "Info2", "Edit1"})
            IgnoreTouches(label);
    }
    MakeLabel("Edit1");
    OnTap("Ok", &WareHouseMoney::Ok_OnLButtonUp);
    CloseOnTap("Cancel");
    CloseOnTap("Close");
    OnTap("Max", &WareHouseMoney::Max_OnLButtonUp);
    if (auto* amount = Child<RDWnd2DEditCL>("Edit2")) {
        amount->SetBNumber(true);
        amount->SetMaxCharNum(Tools::GetInputMoneyMaxCharNum());
    }
    Bind("Edit2", WndEvent::EditStrChange, &WareHouseMoney::Edit_OnStringChange);
}

void WareHouseMoney::SetIsSave(bool save)
{
    m_save = save;
    UpdateGUI();
}

// A deposit is limited by the gold that the player carries, a withdrawal by the gold in the
// warehouse. Without a role the limit is 0, so any amount is too much.
uint64_t WareHouseMoney::GetMaxGold() const
{
    const SRoleProp* role = OwnRole();
    if (!role)
        return 0;
    return (*role)[m_save ? RoleExtAttr::Gold : RoleExtAttr::WareHouseGold];
}

void WareHouseMoney::UpdateGUI()
{
    SetChildUtf8("Title", Text(m_save ? kTextSaveTitle : kTextTakeTitle));
    SetChildUtf8("Info1", Text(m_save ? kTextSaveAmount : kTextTakeAmount));
    SetChildUtf8("Info2", Text(m_save ? kTextSaveLimit : kTextTakeLimit));
    // Shows the limit as it is now; Max later copies this text, while Ok asks for the limit anew.
    SetChildGbk("Edit1", Format("%llu", static_cast<unsigned long long>(GetMaxGold())));
    SetChildGbk("Edit2", "");
    FocusAmount();
}

void WareHouseMoney::FocusAmount() const
{
    auto* amount = Child<RDWnd2DEditCL>("Edit2");
    if (!amount)
        return;
    RDGetUIManager()->SetActiveWndM(amount);
    amount->OpenKeyboard();
}

// Tidies the typed number and colours it. "007" becomes "7" and "000" becomes "0", while an empty
// field stays empty, so that the player can delete everything. Should setting the text raise this
// event again, the second run finds nothing left to tidy and stops there.
void WareHouseMoney::Edit_OnStringChange()
{
    auto* edit = Child<RDWnd2DEditCL>("Edit2");
    if (!edit)
        return;
    const std::string text = edit->GetTextM();
    const uint64_t value = StringHelper::stringToUint64(text);
    if (value != 0) {
        if (const size_t first = text.find_first_not_of('0'); first != 0 && first != std::string::npos)
            edit->SetTextM(text.substr(first));
        // The colour is just a hint: an amount over the limit can still be typed, and Ok turns it
        // away.
        edit->SetTextColor(value > GetMaxGold() ? kTooMuchColor : kAllowedColor);
        return;
    }
    if (!text.empty() && text != "0")
        edit->SetTextM("0");
    edit->SetTextColor(kZeroColor);
}

void WareHouseMoney::Max_OnLButtonUp()
{
    SetChildGbk("Edit2", GetChildText("Edit1"));
    FocusAmount();
    // Called by hand, so that the colour fits the copied amount whether or not setting the text
    // raised the event.
    Edit_OnStringChange();
}

void WareHouseMoney::Ok_OnLButtonUp()
{
    const uint64_t value = StringHelper::stringToUint64(GetChildText("Edit2"));
    // An empty field reads as 0 as well. The dialog stays open, with the field cleared and focused
    // for another try.
    if (value == 0) {
        SetChildGbk("Edit2", "");
        FocusAmount();
        Tools::ShowTypeMessage(Tools::kMessageSystemWindow, GbkText(kTextNoAmount));
        return;
    }
    // Tested again at this point, because the gold may have changed since the amount was typed and
    // coloured.
    if (value > GetMaxGold()) {
        MessageBoxCL::Show(Text(kTextTooMuch), MessageBoxCL::kPlain, MessageBoxCL::kOkOnly,
                           "WareHouseMoney_MessageBox");
        return;
    }
    // The flag names the opposite direction to m_save: true takes gold out, false puts it in. The
    // dialog then closes without waiting for the answer.
    GameItemData::MoveWarehouseGold(!m_save, static_cast<int64_t>(value));
    CloseM();
}
