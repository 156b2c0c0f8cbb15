// The members of `CL` that serve the stall, the mall, the consignment market and the package positions.
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/DataMgr/ProhibitWordCheck.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/ItemProps.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Trade/GameMall.h"
#include "Classes/Windows/Trade/GameMallBulkBuy.h"
#include "Classes/Windows/Trade/GameStall.h"
#include "Classes/Windows/Trade/MarketOrders.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <charconv>

namespace {

// Page size used to split a package index into page and slot.
constexpr int kSlotsPerPage = 40;
// Upper limit of the free-slot search in MoveItemToHeroPackage, which also stops at the
// container's own size.
constexpr int kHeroPackageSlots = 40;
// Property indices run from 0 to 15; SetItemGUIDataPropByType rejects the rest.
constexpr int kSlotProperties = 16;

/// Decimal text of an unsigned number; 0 for anything else.
uint64_t Unsigned(const std::string& text)
{
    // The whole text has to be digits: "12" gives 12, while "12x", "-5", an empty text and a
    // number beyond 64 bits all give 0. A caller therefore can't tell a genuine "0" from
    // unreadable text.
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void StartStall()
{
    // The window's own button handler does the work. What follows only works out whether to report
    // success, and the event fires in every case, with false when the window or the player is
    // absent.
    auto* stall = GetWnd<GameStall>();
    if (stall)
        stall->StartStall_OnLButtonUp();
    bool started = false;
    const CPlayerSelfCL* player = GameSence::GetInstance()->GetPlayerSelf().get();
    if (player && stall) {
        // A player already in the stall state counts as started if the window has its name field.
        // Otherwise the result is judged from the input: a non-empty name without a banned word,
        // and at least one item put up for sale.
        if (player->GetInStallState()) {
            started = stall->Child("StallName") != nullptr;
        } else {
            const RDWndBaseCL* name = stall->Child("StallName");
            // The field holds GBK, while the word filter is given UTF-8. A missing field yields an
            // empty text and so counts as not started.
            const std::string text = name ? StringHelper::convertGBKToUTF8(name->GetTextM(), true) : std::string();
            started = !text.empty() && !ProhibitWordCheck::GetInstance()->IsBanAccountWordRegex(text) &&
                      !GUIDataManager::GetInstance()->GetStallItemData().empty();
        }
    }
    OnGameLuaEvent(LuaEvent::StallStarted, started);
}

void CloseStall()
{
    if (auto* stall = GetWnd<GameStall>())
        stall->EndStall_OnLButtonUp();
}

bool InStallRegion(const std::string& mapKey, int x, int y)
{
    // Scripts pass the map key in UTF-8; the scene is asked with the GBK form.
    return SetLuaRet(GameSence::GetInstance()->InStallRegion(StringHelper::convertUTF8ToGBK(mapKey, true), x, y));
}

void BuyMallItemByIndex(int index, int count, bool confirm)
{
    auto* mall = GetWnd<GameMall>();
    // The index is resolved to the goods record first, so an index without goods, like a missing
    // mall window, makes the call do nothing.
    if (const Proto::MALL_ITEM_INFO* goods = GameMall::GoodsAt(index); mall && goods)
        mall->BuyItem(goods, count, confirm);
}

void BuySortMallItemByIndex(int index, bool bulk, bool confirm)
{
    if (auto* mall = GetWnd<GameMall>())
        mall->BuySortItem(index, bulk, confirm);
}

void BuyMallItemUseBulkWnd(int index)
{
    // GoodsAt serves only as a check here; the window receives the index itself, not the record.
    if (auto* mall = GetWnd<GameMall>(); mall && GameMall::GoodsAt(index))
        mall->BuyMallItemUseBulkWnd(index);
}

/// Unlike ShowBulkBuyWnd, it replaces an open dialog's item, and binds the button's tap.
void ShowMallBulkBuyWnd(int itemId, int valueType, int unitPrice, int maxCount, const std::string& function)
{
    RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    if (!desktop)
        return;
    const unsigned priceType = GameMall::ConvertValueTypeToPriceType(valueType);
    // The cast gives null for a window of another type under this name, and a dialog that is no
    // longer live is not reused either. In both cases a new one is created and attached.
    auto* dialog = dynamic_cast<GameMallBulkBuy*>(desktop->FindChildM(GameMallBulkBuy::kName));
    if (!dialog || !dialog->IsLiveM()) {
        dialog = new GameMallBulkBuy(GameMallBulkBuy::kName);
        dialog->AttachNode();
    }
    dialog->SetItemInfoByID(itemId);
    dialog->SetUnitPrice(static_cast<uint64_t>(int64_t{unitPrice}), priceType);
    dialog->SetMaxCount(static_cast<unsigned>(maxCount));
    // Runs after the item, price and maximum are all set, so the refresh doesn't mix them with
    // values left from the item shown before.
    dialog->UpdateBulkData();
    // With an empty function name nothing is registered, and a reused dialog's button is left as
    // it was.
    if (RDWnd2DBaseCL* purchase = dialog->GetPurchaseButton(); purchase && !function.empty())
        purchase->NewRegistScriptEvent(WndEvent::LButtonUp, function);
}

void MallItemDetailReq(int index)
{
    // Needs no open mall window. The request carries the record's param1, not the index the script
    // passed.
    if (const Proto::MALL_ITEM_INFO* goods = GameMall::GoodsAt(index))
        GameMall::SendDetailReq(goods->param1);
}

void ResetSortMallSelect()
{
    if (auto* mall = GetWnd<GameMall>())
        mall->ResetSortMallSelect();
}

/// The first package record of that template, as page and slot.
bool PackageFindItemPosById(int itemId)
{
    for (const ItemGUIData& slot : GUIDataManager::GetInstance()->GetPackageData()) {
        const Proto::ITEM_INFO* item =
            slot.m_nGUID != 0 ? GameItemData::GetInstance()->GetItemInfoByIDNoTemp(slot.m_nGUID) : nullptr;
        // The position test skips records that lie outside the package sites, so the index
        // computed below stays within the package.
        if (item && item->itemId == itemId && kPackageSites.Contains(item->position)) {
            const int index = kPackageSites.IndexOf(item->position);
            CLuaValue place = CLuaValue::EmptyTable();
            // Page and slot both count from 0: index 85 gives page 85 / 40 = 2 and slot 85 % 40 =
            // 5.
            place.Append(index / kSlotsPerPage);
            place.Append(index % kSlotsPerPage);
            SetLuaRet(place);
            return true;
        }
    }
    return false;
}

std::string PackageGetGUIDByPos(int index)
{
    // The range test guards the subscript below. No player, an index out of range and an empty
    // slot all give the same empty text.
    if (GameSence::GetInstance()->GetPlayerSelfID() == 0 || index < 0 || index >= kPackageSites.count)
        return {};
    const ItemGUIData& slot = GUIDataManager::GetInstance()->GetPackageData()[index];
    return slot.m_nGUID != 0 ? CPP_AUX::AllToStr(slot.m_nGUID) : std::string();
}

bool PackageFindItemPosByGUID(uint64_t guid)
{
    int site = 0;
    if (!GameItemData::GetInstance()->GetPackagePosByGuid(guid, site) || !kPackageSites.Contains(site))
        return false;
    // Hands back the raw site number, unlike PackageFindItemPosById, which gives a page and slot
    // pair.
    return SetLuaRet(site);
}

int PlayerGetPakageFreeSiteIdx()
{
    const CPlayerSelfCL* player = GameSence::GetInstance()->GetPlayerSelf().get();
    // Only the sites the player has opened are searched, capped at the package's size so that the
    // subscript stays in range. Without a player the count is 0 and the result is -1.
    const int open = player ? std::min(player->GetPakageSiteCount(), kPackageSites.count) : 0;
    const PackData& package = GUIDataManager::GetInstance()->GetPackageData();
    for (int index = 0; index < open; ++index) {
        if (!package[index].HasData())
            return index;
    }
    return -1;
}

/// The whole 64 bits of the item and the hero, in the test, the lookup and the request.
bool MoveItemToHeroPackage(uint64_t guid)
{
    CPlayerSelfCL* player = GameSence::GetInstance()->GetPlayerSelf().get();
    const uint64_t hero = player ? player->GetCurHeroGUID() : 0;
    if (hero == 0)
        return false;
    const Proto::ITEM_INFO* item = GameItemData::GetInstance()->GetItemInfoByID(guid);
    // The hero is itself identified by an item guid, so this refuses to put the current hero into
    // its own package.
    if (!item || item->itemGuid == hero)
        return false;
    const HeroPackData& package = GUIDataManager::GetInstance()->GetHeroPackageData();
    for (int slot = 0; slot < kHeroPackageSlots && slot < static_cast<int>(package.size()); ++slot) {
        if (package[slot].HasData())
            continue;
        // The first free slot takes the item, and the return right after keeps it to one request.
        // True means that the request was made, not that the item has moved; a full hero package
        // ends in false.
        Tools::MoveItemToRole(guid, GameSence::GetInstance()->GetPlayerSelfID(),
                              GameSence::GetInstance()->GetPlayerHeroGUID(), slot);
        return true;
    }
    return false;
}

bool SetItemGUIDataPropByType(int handle, int index)
{
    if (index < 0 || index >= kSlotProperties)
        return false;
    // The value is fetched with GetLuaArg instead of being a typed parameter.
    return ItemProps::SetOfSlot(handle, index, GetLuaArg());
}

void SetPackageItemOpState(int state)
{
    if (CPlayerSelfCL* player = GameSence::GetInstance()->GetPlayerSelf().get())
        player->SetPackageItemOpState(state);
}

}  // namespace

LUA_TOPIC(GameLuaAPI_Market)
{
    LUA_BIND(cl, StartStall);
    LUA_BIND(cl, CloseStall);
    LUA_BIND(cl, InStallRegion);
    // The unnamed int holds a place in the script's argument list and is ignored. Any currency
    // value other than kGold counts as ingots, and the call returns true without waiting for an
    // answer.
    cl.Def("DelegateSellItem", [](uint64_t guid, uint32_t price, int, int ingots) {
        MarketOrders::SendSellOrder(guid, price, ingots != Proto::MarketCurrency::kGold);
        return true;
    });
    cl.Def("DelegateBuyItem", [](int itemId, uint32_t count, uint32_t price, int, int ingots) {
        // The item id travels as 16 bits, so callers must pass one no greater than 65535.
        MarketOrders::SendBuyOrder(static_cast<uint16_t>(itemId), count, price, ingots != Proto::MarketCurrency::kGold);
        return true;
    });
    cl.Def("DelegateCancelItem", [](uint64_t order) {
        MarketOrders::SendCancel(order);
        return true;
    });
    cl.Def("MarketBuyItem", [](uint64_t order, uint32_t lots) {
        MarketOrders::SendMarketBuy(order, lots);
        return true;
    });
    // The order id arrives as a number but the item id as decimal text; text that Unsigned can't
    // read is sent as 0.
    cl.Def("MarketSellItem", [](uint64_t order, const std::string& item) {
        MarketOrders::SendMarketSell(order, Unsigned(item));
        return true;
    });
    LUA_BIND(cl, BuyMallItemByIndex);
    LUA_BIND(cl, BuySortMallItemByIndex);
    LUA_BIND(cl, BuyMallItemUseBulkWnd);
    LUA_BIND(cl, ShowMallBulkBuyWnd);
    LUA_BIND(cl, MallItemDetailReq);
    LUA_BIND(cl, ResetSortMallSelect);
    LUA_BIND(cl, PackageFindItemPosById);
    LUA_BIND(cl, PackageGetGUIDByPos);
    LUA_BIND(cl, PackageFindItemPosByGUID);
    LUA_BIND(cl, PlayerGetPakageFreeSiteIdx);
    LUA_BIND(cl, MoveItemToHeroPackage);
    cl.Def("GameItemDataDelTempItem", [](uint64_t guid) { GameItemData::GetInstance()->DelTempItem(guid); });
    LUA_BIND(cl, SetItemGUIDataPropByType);
    LUA_BIND(cl, SetPackageItemOpState);
    // Registered on `ui`, unlike the other entries here, and returns true even when there is no
    // mall window to redraw.
    ui.Def("Lua_GameMallRedraw", [] {
        if (auto* mall = GetWnd<GameMall>())
            mall->UpdataItem();
        return true;
    });
}
