/*
 * Runs a merchant's buying counter and a smith's repair counter in one window, with m_mode
 * deciding between them. UpdateDataTOGUI lists the items that suit the mode, ChooseRow or
 * MoveItemIn copies one into m_chosen and asks the server for its price, and SetItemData writes a
 * price under the caption of the mode. OK sends the sale or repair for m_chosen, and a sale may
 * first need a question that ends in ConfirmSell. RestData returns to no chosen item and rebuilds
 * the list, so it must run after the GUID has been sent.
 */
#include "Classes/Windows/Trade/FixSellItemGUI.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Quest/NpcTalk.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr char kList[] = "ItemList";

constexpr int kTextCount = 478;
constexpr int kTextRepairPrice = 479;
constexpr int kTextSellPrice = 480;
constexpr int kTextSell = 520;
constexpr int kTextRepair = 521;
constexpr int kTextSpecialRepair = 522;
constexpr int kTextNotRepairable = 205;
constexpr int kPromptNotForSale = 1607;

/// A GUID that names a real item rather than a place: above this in its low word, or with a high word.
bool IsRealItem(uint64_t guid, uint32_t above)
{
    // The bound is exclusive and applies to the low word alone: with a bound of 100000, 100001
    // passes and 100000 does not, while 4294967301 passes by its high word although its low word
    // is 5.
    return (guid >> 32) != 0 || static_cast<uint32_t>(guid) > above;
}

// The lower bound decides whether MoveItemIn asks for a price, the higher one whether OK sends a
// sale or repair.
constexpr uint32_t kMovedInAbove = 100000;
constexpr uint32_t kSoldAbove = 1000000;

const DATA::Item* ConfigOf(const ItemGUIData& slot)
{
    return DBManager::GetInstance()->GetItemData(slot.m_nConfigID);
}

// Null for an empty slot, without a search, and null too when no record is found for the GUID.
const Proto::ITEM_INFO* RecordOf(const ItemGUIData& slot)
{
    return slot.m_nGUID != 0 && slot.m_nConfigID != 0 ? GameItemData::GetInstance()->GetItemInfoByIDNoTemp(slot.m_nGUID)
                                                      : nullptr;
}

/// Neither marked as not for sale nor, by its table, an item that no merchant buys (as the quests' finds).
bool IsForSale(const Proto::ITEM_INFO& record)
{
    // An item without a table entry counts as not for sale.
    const DATA::Item* config = DBManager::GetInstance()->GetItemData(record.itemId);
    return record.bindState == 0 && config && config->sellable;
}

}  // namespace

FixSellItemGUI::FixSellItemGUI(const std::string& name) : GameWnd(name)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    BuildScript();
    // Kept before RestData below, which writes the title and would replace the script's text in a
    // repair mode.
    m_sellTitle = GetChildText("Title");
    OnTap("OK", &FixSellItemGUI::OK_OnLButtonUp);
    OnTap("Close", [] {
        CloseWnd<FixSellItemGUI>();
        GameItemData::GetInstance()->InvalidateGUIData();
    });
    MakeLabel("Edit");
    SetChildGbk("Edit", "");
    MakeLabel("name");
    MakeReadOnly("info");
    MakeLabel("Gold");
    // Called by hand for the first amount, since the observer call comes with a change of the
    // properties.
    UpdataRoleProperty();
    if (auto* item = Child<RDItemCtrlCL>("Item")) {
        item->SetRBtnUse(false);
        item->SetDBLBtnUse(false);
        m_chosen.m_bFilled = true;
        item->SetItemInfo(&m_chosen);
    }
    GUIFormManager::GetInstance()->OpenItemWindow(kItemWndFixSell);
    RestData();
}

FixSellItemGUI::~FixSellItemGUI()
{
    if (GUIFormManager* windows = GUIFormManager::PeekInstance())
        windows->CloseItemWindow(kItemWndFixSell);
}

void FixSellItemGUI::UpdataRoleProperty()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (player)
        SetChildGbk("Gold", Format("%lld", static_cast<long long>(player->GetRoleProperty()[RoleExtAttr::Gold])));
}

std::string FixSellItemGUI::InList(const char* format, int row) const
{
    // Builds the path of a control inside the list: format "Item%d" with row 3 gives
    // "ItemList\Item3".
    return std::string(kList) + "\\" + Format(format, row);
}

void FixSellItemGUI::SetType(int mode)
{
    // The mode is set first, because RestData reads it for the rows, the button and the title.
    m_mode = mode;
    RestData();
}

void FixSellItemGUI::RestData()
{
    ClearChosen();
    UpdateDataTOGUI();
    const int caption = m_mode == kRepair ? kTextRepair : m_mode == kSpecialRepair ? kTextSpecialRepair : kTextSell;
    SetChildUtf8("OK", Text(caption));
    // A smith's window is named for its work; a merchant's keeps the script's title.
    SetChildGbk("Title", m_mode == kSell ? m_sellTitle : GbkText(caption));
}

void FixSellItemGUI::ClearChosen()
{
    // Clearing the cell is followed by setting m_bFilled again, as MoveItemIn does after copying
    // an item in. The price text goes too, since it belonged to the item removed.
    m_chosen.ClearData();
    m_chosen.m_bFilled = true;
    SetChildGbk("Edit", "");
}

void FixSellItemGUI::HideRow(int row)
{
    for (const char* format : {"ItemBack%d", "Item%d", "ItemName%d", "ItemCount%d", "Equip%d"})
        SetChildVisible(InList(format, row), false);
    if (auto* item = Child<RDItemCtrlCL>(InList("Item%d", row)))
        item->ClearItemInfo();
}

// Fills one row, moves row on to the next and returns whether there is room for another. In a list
// of 12, filling row 11 makes row 12 and returns false, which tells the caller to stop. A missing
// list also gives false.
bool FixSellItemGUI::ShowRow(int& row, ItemGUIData& slot, bool worn)
{
    const DATA::Item* config = ConfigOf(slot);
    SetChildVisible(InList("ItemBack%d", row), true);
    SetChildVisible(InList("Item%d", row), true);
    if (auto* item = Child<RDItemCtrlCL>(InList("Item%d", row)))
        item->SetItemInfo(&slot);
    SetChildVisible(InList("ItemName%d", row), true);
    SetChildGbk(InList("ItemName%d", row), config ? std::string(TextOf(config->name)) : std::string());
    if (m_mode == kSell) {
        SetChildVisible(InList("ItemCount%d", row), true);
        SetChildUtf8(InList("ItemCount%d", row), Text(kTextCount) + Format("%d", slot.m_nCount));
    } else {
        SetChildVisible(InList("Equip%d", row), worn);
    }
    // The row number is stored on the controls before row is advanced, so ChooseRow can read it
    // back from the one that was clicked.
    for (const char* format : {"ItemBack%d", "Item%d", "ItemName%d", "ItemCount%d", "Equip%d"}) {
        if (RDWnd2DBaseCL* control = Child(InList(format, row)))
            control->SetWndParam(static_cast<uint32_t>(row));
    }
    OnTap(InList("ItemBack%d", row), &FixSellItemGUI::ChooseRow);
    const RDWnd2DBaseCL* list = FindChild(kList);
    return ++row < (list ? list->GetUserData(0) : 0);
}

void FixSellItemGUI::UpdateDataTOGUI()
{
    const RDWnd2DBaseCL* list = Child(kList);
    const int rows = list ? list->GetUserData(0) : 0;
    // All rows are hidden first, because ShowRow only turns on what its mode needs: the count when
    // selling, the worn mark when repairing. Leftovers of a longer list or of the other mode would
    // stay otherwise.
    for (int row = 0; row < rows; ++row)
        HideRow(row);
    if (rows <= 0)
        return;

    int row = 0;
    PackData& package = GUIDataManager::GetInstance()->GetPackageData();
    // Limited by both sizes, so the index stays within the package and the scan covers no more
    // slots than the list has rows.
    const int records = std::min<int>(rows, static_cast<int>(package.size()));
    if (m_mode != kSell) {
        const auto repairable = [](const ItemGUIData& slot) {
            const DATA::Item* config = RecordOf(slot) ? ConfigOf(slot) : nullptr;
            return config && config->repairable;
        };
        // Worn equipment is listed before the package, so when the rows run out it is the package
        // items that are left off.
        for (auto& [site, slot] : GUIDataManager::GetInstance()->GetRoleEquiment()) {
            if (IsEquipSite(site) && repairable(slot) && !ShowRow(row, slot, true))
                return;
        }
        for (int index = 0; index < records; ++index) {
            ItemGUIData& slot = package[static_cast<size_t>(index)];
            const Proto::ITEM_INFO* record = RecordOf(slot);
            // A package entry whose record stands at an equipment site gets the worn mark as well.
            if (repairable(slot) && !ShowRow(row, slot, record && IsEquipSite(record->position)))
                return;
        }
        return;
    }
    for (int index = 0; index < records; ++index) {
        ItemGUIData& slot = package[static_cast<size_t>(index)];
        const Proto::ITEM_INFO* record = RecordOf(slot);
        // ShowRow comes last in the condition, so an item that is not for sale uses up no row.
        if (record && IsForSale(*record) && !ShowRow(row, slot, false))
            return;
    }
}

void FixSellItemGUI::ChooseRow(EventDataD& event)
{
    // Without a sender the row is -1 and MoveItemIn gets null, which resets the window.
    const int row = event.m_pWnd ? static_cast<int>(event.m_pWnd->GetWndParam()) : -1;
    auto* item = row >= 0 ? Child<RDItemCtrlCL>(InList("Item%d", row)) : nullptr;
    MoveItemIn(item ? item->GetGUIInfo() : nullptr);
}

// Returns 0 only for an item that is not for sale. An empty or foreign entry resets the window,
// and an item that cannot be repaired is taken out again with a message, yet both return 1.
int FixSellItemGUI::MoveItemIn(ItemGUIData* item)
{
    if (!item || !item->HasData() || item->m_nKind != kItemDataItem) {
        RestData();
        return 1;
    }
    m_chosen = *item;
    m_chosen.m_bFilled = true;
    if (auto* cell = Child<RDItemCtrlCL>("Item"))
        cell->SetItemInfo(&m_chosen);

    // Points at the table entry, not into m_chosen, so the name and description below can still be
    // shown after ClearChosen has emptied the cell.
    const DATA::Item* config = ConfigOf(m_chosen);
    if (IsRealItem(m_chosen.m_nGUID, kMovedInAbove)) {
        if (m_mode != kSell) {
            if (config && config->repairable) {
                auto request = MakeMessage<Proto::ItemRepairQuery>();
                request.itemGuid = m_chosen.m_nGUID;
                request.repairType = static_cast<uint8_t>(m_mode);
                CNetMgr::GetInstance()->SendPkg(request);
            } else {
                MessageBoxCL::Show(Text(kTextNotRepairable), MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
                ClearChosen();
            }
        } else {
            const Proto::ITEM_INFO* record = GameItemData::GetInstance()->GetItemInfoByIDNoTemp(m_chosen.m_nGUID);
            if (record && !IsForSale(*record)) {
                Tools::ShowMessage(kPromptNotForSale);
                GameItemData::GetInstance()->InvalidateGUIData();
                ClearChosen();
                // Leaves before the name and description are written, so those fields keep their
                // former text.
                return 0;
            }
            auto request = MakeMessage<Proto::TradeNpcValueReq>();
            request.itemGuid = m_chosen.m_nGUID;
            CNetMgr::GetInstance()->SendPkg(request);
        }
    }
    SetChildGbk("name", config ? std::string(TextOf(config->name)) : std::string());
    if (auto* info = Child<RDWnd2DRichEditCL>("info")) {
        info->Clear();
        if (config)
            info->AppendGbkString(TextOf(config->desc));
    }
    return 1;
}

void FixSellItemGUI::SetItemData(int price)
{
    if (m_mode != kSell && m_mode != kRepair && m_mode != kSpecialRepair)
        return;
    const std::string caption = Text(m_mode == kSell ? kTextSellPrice : kTextRepairPrice);
    // A negative price stands for an unknown one and shows question marks; 0 is shown as a number.
    SetChildUtf8("Edit", price < 0 ? caption + "????????" : caption + Format("%d", price));
}

bool FixSellItemGUI::IsChosenReal() const
{
    return IsRealItem(m_chosen.m_nGUID, kSoldAbove);
}

void FixSellItemGUI::OK_OnLButtonUp()
{
    if (m_mode == kSell && IsChosenReal()) {
        // A question leaves m_chosen untouched and returns before RestData, since ConfirmSell
        // still needs the GUID. An empty question means that the sale goes out at once.
        if (const std::string question = Tools::GetSellInfo(m_chosen.m_nGUID); !question.empty()) {
            Confirm(question, [this] { ConfirmSell(); });
            return;
        }
        SendSell(m_chosen.m_nGUID);
        SetChildGbk("name", "");
        if (auto* info = Child<RDWnd2DRichEditCL>("info"))
            info->Clear();
    } else if (m_mode != kSell && IsChosenReal()) {
        auto request = MakeMessage<Proto::ItemRepair>();
        request.itemGuid = m_chosen.m_nGUID;
        // The mode's own number is sent as the repair type, as in the price query.
        request.repairType = static_cast<uint8_t>(m_mode);
        CNetMgr::GetInstance()->SendPkg(request);
    }
    GameItemData::GetInstance()->InvalidateGUIData();
    RestData();
}

void FixSellItemGUI::ConfirmSell()
{
    // Mode and item are tested again, because either can have changed while the question stood.
    // The name and description are cleared in both cases.
    if (m_mode == kSell && IsChosenReal()) {
        SendSell(m_chosen.m_nGUID);
        GameItemData::GetInstance()->InvalidateGUIData();
        RestData();
    }
    SetChildGbk("name", "");
    if (auto* info = Child<RDWnd2DRichEditCL>("info"))
        info->Clear();
}

void FixSellItemGUI::SendSell(uint64_t guid)
{
    auto request = MakeMessage<Proto::TradeNpcSell>();
    request.itemGuid = guid;
    CNetMgr::GetInstance()->SendPkg(request);
}

void FixSellItemGUI::UpDatedataM()
{
    // The talk window is closed, if one is open, before the base class does its own update.
    if (auto* talk = GetWnd<NpcTalk>())
        talk->CloseM();
    GameWnd::UpDatedataM();
}

int FixSellItemGUI::OnActiveM(bool active)
{
    // Activation names this kind as the active item window; the base class handles both gaining
    // and losing focus.
    if (active)
        GUIFormManager::GetInstance()->ActiveItemWindow(kItemWndFixSell);
    return GameWnd::OnActiveM(active);
}
