/*
 * Runs the player's own stall window over two lists kept in GUIDataManager: the slot models that
 * the cells draw, and the goods, which pair an item's guid with its price. MoveItemOn fills a slot
 * and opens the price dialog; OnPriceOK then records the item among the goods, while OnPriceCancle
 * empties the slot. StartStall_OnLButtonUp builds its request from the goods, not from the slots.
 * m_nSelected links these steps, since the dialog's answer goes to the slot it names. Both lists
 * outlive the window, so the constructor rebuilds the slots from the goods, or shows them as they
 * stand while the stall runs.
 */
#include "Classes/Windows/Trade/GameStall.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/DataMgr/ProhibitWordCheck.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Trade/GameStallUpload.h"
#include "Classes/Windows/Trade/StallLog.h"
#include "Classes/Windows/Trade/StallPrice.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <charconv>

namespace {

constexpr char kName[] = "StallName";
constexpr char kPrice[] = "ItemPrice";
constexpr char kDefaultSelectImage[] = "3030001000";
constexpr int kTextStart = 190;
constexpr int kTextUpdate = 191;
constexpr int kTextDefaultNameEnd = 192;
constexpr int kTextGold = 437;
constexpr int kTextIngot = 438;
constexpr int kPromptNotSettingUp = 100125;
constexpr int kPromptNotForSale = 100126;
constexpr int kPromptNoItem = 100127;
constexpr int kPromptNoName = 100128;
constexpr int kPromptNothingChosen = 100129;
constexpr int kPromptNameRefused = 41;
constexpr int kPriceZOrder = 1;
constexpr int kLogZOrder = 1;

// Gives a reference, so a write through it reaches the same models that the cells were bound to.
GameStallData& Slots()
{
    return GUIDataManager::GetInstance()->GetGameStallData();
}

std::vector<StallItemData>& Goods()
{
    return GUIDataManager::GetInstance()->GetStallItemData();
}

// Null for an item without a price. The pointer reaches into the vector, so don't keep it across
// an insertion into Goods() or an erasure from it.
StallItemData* GoodsOf(uint64_t guid)
{
    const auto found = std::ranges::find(Goods(), guid, &StallItemData::guid);
    return found != Goods().end() ? &*found : nullptr;
}

/// Also drops the copy that the stall showed.
void ForgetGoods(uint64_t guid)
{
    const auto found = std::ranges::find(Goods(), guid, &StallItemData::guid);
    if (found == Goods().end())
        return;
    Goods().erase(found);
    GameItemData::GetInstance()->DelTempItem(guid);
}

// Reads the leading digits only: "12ab" gives 12. Text without leading digits, or a number too
// large for 32 bits, leaves 0, the value that ShowSelectedPrice uses for no highlight.
uint32_t ImageOf(const std::string& digits)
{
    uint32_t image = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), image);
    return image;
}

// Null while there is no local player; callers have to check.
CPlayerSelfCL* Self()
{
    return GameSence::GetInstance()->GetPlayerSelf().get();
}

}  // namespace

// Any type other than kIngot gets the gold wording.
std::string StallCurrencyName(int priceType)
{
    return Text(priceType == Proto::StallPriceType::kIngot ? kTextIngot : kTextGold);
}

std::string StallPriceLabel(int priceType, const FormatArg& amount)
{
    const std::string currency = StallCurrencyName(priceType);
    const FormatArg arguments[] = {currency, amount};
    return FormatList(Wording("%s %llu"), arguments);
}

GameStall::GameStall(const std::string& name) : GameWnd(name), ItemWindowBase(kItemWndGameStall, this)
{
    BuildScript();
    // A script global may replace the highlight image; the constant serves as its default.
    m_nSelectImage = ImageOf(LuaAux::GetLuaGlobal("VisitStall_SelectEffectImg", kDefaultSelectImage));
    OnTap("StartStall", &GameStall::StartStall_OnLButtonUp);
    OnTap("EndStall", &GameStall::EndStall_OnLButtonUp);
    OnTap("CutDown", &GameStall::CutDown_OnLButtonUp);
    OnTap("UploadItem", &GameStall::UploadItem_OnLButtonUp);
    OnTap("Log", &GameStall::Log_OnLButtonUp);
    OnTap("Close", [] { CloseWnd<GameStall>(); });

    if (auto* edit = Child<RDWnd2DEditCL>(kName)) {
        edit->SetMaxCharNum(static_cast<int>(kMaxNameBytes));
        edit->SetShowsLimit(true);
    }
    const CPlayerSelfCL* player = Self();
    if (player) {
        const std::string saved = player->GetSelfStallName();
        // Without a saved name the player's own name plus a fixed ending is offered. Both parts
        // are GBK, as the field's setter expects.
        SetChildGbk(kName, saved.empty() ? player->GetPlayerName() + GbkText(kTextDefaultNameEnd) : saved);
    }
    MakeLabel(kPrice);

    // A running stall keeps its slots as they are. An item that is no longer held gets the count 0
    // but keeps its guid, which is the state that ClearSoldOutItem looks for.
    if (player && player->GetInStallState()) {
        for (int slot = 0; slot < kSlots; ++slot) {
            ItemGUIData& model = Slots()[slot];
            model.m_bFilled = true;
            if (model.m_nGUID != 0 && !GameItemData::GetInstance()->GetItemInfoByIDNoTemp(model.m_nGUID))
                model.m_nCount = 0;
            BindSlot(slot);
        }
    } else {
        // The priced items of an earlier set-up, as far as the player still holds them.
        std::vector<StallItemData> kept;
        for (const StallItemData& goods : Goods()) {
            const Proto::ITEM_INFO* item = GameItemData::GetInstance()->GetItemInfoByIDNoTemp(goods.guid);
            if (item && player && item->param1 == GameSence::GetInstance()->GetPlayerSelfID())
                kept.push_back(goods);
        }
        // The list is emptied only after the copy into kept, and the loop below puts back just the
        // goods that get a slot. With three kept goods, slots 0 to 2 are filled and the rest stay
        // empty; goods beyond the last slot are dropped from the list.
        Goods().clear();
        size_t next = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            ItemGUIData& model = Slots()[slot];
            model.ClearData();
            // NoUseSiteIndex passes over a slot without this flag, so empty slots need it too.
            model.m_bFilled = true;
            // next runs on across the slots, so each kept entry is tried once. An entry without a
            // record is skipped, and the same slot takes the following one.
            while (next < kept.size()) {
                const StallItemData& goods = kept[next++];
                const Proto::ITEM_INFO* item = GameItemData::GetInstance()->GetItemInfoByIDNoTemp(goods.guid);
                if (!item)
                    continue;
                model.m_nGUID = goods.guid;
                model.m_nConfigID = item->itemId;
                model.m_nCount = item->amount;
                model.m_nKind = kItemDataItem;
                model.m_nPos = kOwnStallPositions.SiteOf(slot);
                model.m_nPrice = goods.price;
                model.m_nPriceType = goods.priceType;
                Goods().push_back(goods);
                break;
            }
            // Bound once filled: the cell takes the item's picture from its template as it binds.
            BindSlot(slot);
        }
    }
    // Paired with CloseItemWindow in the destructor.
    GUIFormManager::GetInstance()->OpenItemWindow(kItemWndGameStall);
}

GameStall::~GameStall()
{
    // Without a window manager the destructor stops here: no close request goes out and no
    // temporary copies are dropped.
    GUIFormManager* windows = GUIFormManager::PeekInstance();
    if (!windows)
        return;
    // Closing during the set-up gives the place up.
    if (CPlayerSelfCL* player = Self(); player && player->GetReadyToStall()) {
        SendClose(*player);
        // Only the temporary copies go. The goods list keeps its prices, from which the next
        // window's constructor restores the slots.
        for (const StallItemData& goods : Goods())
            GameItemData::GetInstance()->DelTempItem(goods.guid);
    }
    windows->CloseItemWindow(kItemWndGameStall);
    if (auto* picker = GetWnd<GameStallUpload>())
        picker->CloseM();
}

// Slots count from 0, so slot 3 is the child "Item3".
std::string GameStall::SlotPath(int slot) const
{
    return Format("Item%d", slot);
}

void GameStall::BindSlot(int slot)
{
    auto* cell = Child<RDItemCtrlCL>(SlotPath(slot));
    if (!cell)
        return;
    // The tap handlers read the slot number back from this parameter.
    cell->SetWndParam(slot);
    cell->SetRBtnUse(false);
    cell->SetDBLBtnUse(false);
    // The cell gets the address of the shared model. Later changes are therefore made in the model
    // and followed by InvalidateGUIData, without binding the cell again.
    cell->SetItemInfo(&Slots()[slot]);
    cell->SetVisibleM(true);
    OnTap(SlotPath(slot), &GameStall::Cell_OnLButtonUp);
    Bind(SlotPath(slot), WndEvent::RButtonUp, &GameStall::Cell_OnRButtonUp);
}

// The lowest usable slot without an item, or -1 when there is none.
int GameStall::NoUseSiteIndex()
{
    for (int slot = 0; slot < kSlots; ++slot) {
        if (Slots()[slot].m_bFilled && !Slots()[slot].HasData())
            return slot;
    }
    return -1;
}

// Returns 1 once a free slot was found, 0 when the stall is full. The 1 does not mean that the
// item was accepted: MoveItemOn can still turn it down, for instance because it is bound.
int GameStall::MoveItemIn(ItemGUIData* item)
{
    const int slot = NoUseSiteIndex();
    if (slot < 0)
        return 0;
    MoveItemOn(slot, item);
    return 1;
}

// Lists the goods, so an item that still waits for its first price is not among them.
std::vector<uint64_t> GameStall::GetHeldItems() const
{
    std::vector<uint64_t> held;
    for (const StallItemData& goods : Goods())
        held.push_back(goods.guid);
    return held;
}

// Placing needs the set-up state, an unbound item and an empty slot, and all three are checked
// before the model or the selection changes. A null item is how a tap on a cell asks for selection
// only.
void GameStall::MoveItemOn(int slot, ItemGUIData* item)
{
    if (slot < 0 || slot >= kSlots)
        return;
    ItemGUIData& model = Slots()[slot];
    if (item && item->HasData()) {
        const CPlayerSelfCL* player = Self();
        if (player && !player->GetReadyToStall()) {
            Tools::ShowMessage(kPromptNotSettingUp);
            GameItemData::GetInstance()->InvalidateGUIData();
            return;
        }
        const Proto::ITEM_INFO* record = GameItemData::GetInstance()->GetItemInfoByIDNoTemp(item->m_nGUID);
        if (record && record->bindState != 0) {
            Tools::ShowMessage(kPromptNotForSale);
            GameItemData::GetInstance()->InvalidateGUIData();
            return;
        }
        // Has to come before the dialog is created, or a price would be asked for an item that
        // gets no slot.
        if (model.HasData())
            return;
        if (auto* price = new StallPrice(StallPrice::kName)) {
            price->AttachNode(kPriceZOrder);
            price->SetEventM(WndEvent::StallPriceOK, [this](EventDataD& event) {
                if (auto* dialog = dynamic_cast<StallPrice*>(event.m_pWnd))
                    OnPriceOK(dialog->GetChoice());
            });
            price->SetEventM(WndEvent::StallPriceCancel, [this](EventDataD&) { OnPriceCancle(); });
        }
        // Price and position follow in OnPriceOK. Filling the slot alone adds nothing to the
        // goods, and so nothing to the request that starts the stall.
        model.m_nConfigID = item->m_nConfigID;
        model.m_nGUID = item->m_nGUID;
        model.m_nIconID = item->m_nIconID;
        model.m_nKind = item->m_nKind;
        model.m_nCount = item->m_nCount;
        // Both dialog handlers find their slot through this index, so it must name the slot just
        // filled before the dialog answers.
        m_nSelected = slot;
        GameItemData::GetInstance()->InvalidateGUIData();
        OnGameLuaEvent(LuaEvent::StallItemPut, CPP_AUX::AllToStr(item->m_nGUID));
        return;
    }
    m_nSelected = slot;
    ShowSelectedPrice();
}

// Clears the highlight of every cell first, so that at most one cell carries it afterwards. With
// no selection, or an empty selected slot, the label stays blank too.
void GameStall::ShowSelectedPrice()
{
    for (int slot = 0; slot < kSlots; ++slot) {
        if (auto* cell = Child<RDItemCtrlCL>(SlotPath(slot)))
            cell->SetDrawPostImageID(0);
    }
    SetChildGbk(kPrice, "");
    if (m_nSelected < 0 || !Slots()[m_nSelected].HasData())
        return;
    if (auto* cell = Child<RDItemCtrlCL>(SlotPath(m_nSelected)))
        cell->SetDrawPostImageID(m_nSelectImage);
    // An item that has no price yet is highlighted, but its label stays blank.
    if (const StallItemData* goods = GoodsOf(Slots()[m_nSelected].m_nGUID))
        SetChildUtf8(kPrice, StallPriceLabel(goods->priceType, goods->price));
}

void GameStall::Cell_OnLButtonUp(EventDataD& event)
{
    // Reset first, because MoveItemOn returns early on an index out of range, such as the -1 used
    // when the event has no window. Nothing is selected then.
    m_nSelected = -1;
    MoveItemOn(static_cast<int>(event.m_pWnd ? event.m_pWnd->GetWndParam() : -1), nullptr);
}

void GameStall::Cell_OnRButtonUp(EventDataD& event)
{
    if (event.m_pWnd)
        TakeOff(static_cast<int>(event.m_pWnd->GetWndParam()));
}

void GameStall::OnPriceOK(const StallPriceChoice& choice)
{
    if (m_nSelected < 0)
        return;
    ItemGUIData& model = Slots()[m_nSelected];
    model.m_nPos = kOwnStallPositions.SiteOf(m_nSelected);
    model.m_nPrice = choice.price;
    model.m_nPriceType = choice.priceType;
    // An entry with the same guid is overwritten, not added again: an item priced at 50 and then
    // at 60 keeps one entry, at 60.
    if (StallItemData* goods = GoodsOf(model.m_nGUID)) {
        goods->price = choice.price;
        goods->priceType = choice.priceType;
    } else {
        Goods().push_back({model.m_nGUID, choice.price, choice.priceType});
    }
    ShowSelectedPrice();
    GameItemData::GetInstance()->InvalidateGUIData();
}

// Empties the slot that MoveItemOn filled. Without this the item would stay on show with no price.
void GameStall::OnPriceCancle()
{
    if (m_nSelected < 0)
        return;
    Slots()[m_nSelected].ClearData();
    GameItemData::GetInstance()->InvalidateGUIData();
}

// Refuses while the stall runs; goods can be withdrawn this way only outside a running stall.
void GameStall::TakeOff(int slot)
{
    const CPlayerSelfCL* player = Self();
    if (slot < 0 || slot >= kSlots || (player && player->GetInStallState()))
        return;
    ItemGUIData& model = Slots()[slot];
    // Needs the guid, so it must run before ClearData empties the model.
    ForgetGoods(model.m_nGUID);
    model.ClearData();
    if (auto* cell = Child<RDItemCtrlCL>(SlotPath(slot)))
        cell->SetDrawPostImageID(0);
    GameItemData::GetInstance()->InvalidateGUIData();
}

void GameStall::CutDown_OnLButtonUp()
{
    const CPlayerSelfCL* player = Self();
    // TakeOff would refuse as well, but returning here also keeps the selection and the price
    // label of a running stall.
    if (player && player->GetInStallState())
        return;
    if (m_nSelected < 0)
        return Tools::ShowMessage(kPromptNothingChosen);
    TakeOff(m_nSelected);
    m_nSelected = -1;
    SetChildGbk(kPrice, "");
}

void GameStall::StartStall_OnLButtonUp()
{
    CPlayerSelfCL* player = Self();
    if (!player)
        return;
    // A running stall sends only an arrange request, without name or goods. m_bStalling comes from
    // UpDatedataM, which also words the button, so caption and action follow the same flag.
    if (m_bStalling && Child(kName))
        return player->SendPkg(MakeMessage<Proto::TradeStallArrange>());

    const std::string name = GetChildText(kName);
    if (name.empty())
        return Tools::ShowMessage(kPromptNoName);
    // The field's text is GBK while the word check takes UTF-8, hence the conversion.
    if (ProhibitWordCheck::GetInstance()->IsBanAccountWordRegex(StringHelper::convertGBKToUTF8(name, true)))
        return Tools::ShowMessage(kPromptNameRefused);
    if (Goods().empty())
        return Tools::ShowMessage(kPromptNoItem);

    auto message = MakeMessage<Proto::TradeStall>();
    Proto::TradeStall& request = message;
    // A cut inside a character would leave half of it to the server.
    const std::string_view kept = GbkPrefix(name, kMaxNameBytes);
    // The limit is in bytes. One ASCII letter followed by fifteen two-byte characters makes 31
    // bytes, and the cut keeps 29, since byte 30 is only the first half of a character.
    request.stallName = kept;
    player->SetSelfStallName(kept);
    // The request has room for kSlots goods, so the count is capped before its arrays are filled.
    const size_t count = std::min(Goods().size(), static_cast<size_t>(kSlots));
    request.itemCount = static_cast<uint16_t>(count);
    for (size_t index = 0; index < count; ++index) {
        const StallItemData& goods = Goods()[index];
        // The three arrays run in parallel: one index describes one item in all of them.
        request.itemGuids[index] = goods.guid;
        request.priceTypes[index] = static_cast<uint8_t>(goods.priceType);
        request.prices[index] = goods.price;
        const Proto::ITEM_INFO* held = GameItemData::GetInstance()->GetItemInfoByIDNoTemp(goods.guid);
        if (!held)
            continue;
        // The remaining time is reduced in a copy, so that the package's own record keeps its
        // value.
        auto copy = std::make_unique<Proto::ITEM_INFO>(*held);
        uint32_t arrived = 0;
        if (GameItemData::GetInstance()->GetItemTime(goods.guid, arrived)) {
            // The clock difference is divided by 1000 with the remainder dropped: 90500 gives 90,
            // and a lifeTime of 600 becomes 510. After 700 it becomes 0 instead of going below
            // zero.
            const uint32_t elapsed = (SystemUtil::getTime() - arrived) / 1000;
            copy->lifeTime = copy->lifeTime > elapsed ? copy->lifeTime - elapsed : 0;
        }
        GameItemData::GetInstance()->AddTempItem(*copy);
    }
    player->SendPkg(request);
}

void GameStall::EndStall_OnLButtonUp()
{
    if (CPlayerSelfCL* player = Self()) {
        // The flag is cleared before the window closes, because the destructor sends a close
        // request of its own while the player is still setting up. Otherwise the server would get
        // two.
        if (player->GetReadyToStall())
            player->SetReadyToStall(false);
        SendClose(*player);
    }
    CloseWnd<GameStall>();
}

void GameStall::SendClose(CPlayerSelf& player)
{
    player.SendPkg(MakeMessage<Proto::TradeStallClose>());
}

// The picker hides this window when it opens and shows it again when it is destroyed.
void GameStall::UploadItem_OnLButtonUp()
{
    ShowWnd<GameStallUpload>();
}

void GameStall::Log_OnLButtonUp()
{
    RDWndBaseCL* desktop = RDGetWndDeskTop();
    // The button toggles the log. A log window that is found but no longer live counts as closed,
    // so the tap opens a new one.
    if (RDWndBaseCL* open = desktop ? desktop->FindChildM(StallLog::kName) : nullptr; open && open->IsLiveM()) {
        open->CloseM();
        return;
    }
    (new StallLog(StallLog::kName, desktop))->AttachNode(kLogZOrder);
}

void GameStall::ClearSoldOutItem()
{
    for (int slot = 0; slot < kSlots; ++slot) {
        ItemGUIData& model = Slots()[slot];
        if (model.m_nGUID == 0)
            continue;
        // Either sign is enough: a count of 0, which the constructor also sets for items no longer
        // held, or a missing record.
        if (model.m_nCount == 0 || !GameItemData::GetInstance()->GetItemInfoByIDNoTemp(model.m_nGUID)) {
            // ForgetGoods removes one entry per call, so the loop runs until none with this guid
            // is left. The model must keep its guid until then.
            while (GoodsOf(model.m_nGUID))
                ForgetGoods(model.m_nGUID);
            model.ClearData();
        }
    }
    GameItemData::GetInstance()->InvalidateGUIData();
}

void GameStall::RemoveStallItem(uint64_t guid)
{
    const CPlayerSelfCL* player = Self();
    // Empty slots carry the guid 0, so it can't name an item. A running stall is left untouched
    // here.
    if (guid == 0 || (player && player->GetInStallState()))
        return;
    for (ItemGUIData& model : Slots()) {
        if (model.m_nGUID == guid)
            model.ClearData();
    }
    const auto found = std::ranges::find(Goods(), guid, &StallItemData::guid);
    if (found != Goods().end())
        Goods().erase(found);
}

void GameStall::UpDatedataM()
{
    if (const CPlayerSelfCL* player = Self()) {
        // Without a player the last known state and the caption stay as they were.
        m_bStalling = player->GetInStallState();
        SetChildUtf8("StartStall", Text(m_bStalling ? kTextUpdate : kTextStart));
    }
    GameWnd::UpDatedataM();
}

int GameStall::OnActiveM(bool active)
{
    // Only gaining focus is reported to the manager; losing it is not.
    if (active)
        GUIFormManager::GetInstance()->ActiveItemWindow(kItemWndGameStall);
    return GameWnd::OnActiveM(active);
}
