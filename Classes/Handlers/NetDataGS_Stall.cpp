// Stalls: the local player's set-up, opening and closing of stalls in view, visiting one, and its sales.
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ProhibitWordCheck.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/Package.h"
#include "Classes/Windows/Trade/GameStallLog.h"
#include "Classes/Windows/Trade/VisitStallNew.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/TradeMessages.h"

#include <limits>

namespace {

// Keeps stalls in step with the server, with nearly every notice splitting into the local player's
// case and everybody else's. One's own stall passes from being set up to being open to being
// closed, and its goods lie in the stall slots of GUIDataManager. A visited stall is shown in
// VisitStallNew, with its goods among the temporary items of GameItemData. A sale therefore lowers
// the count in one store for the buyer and in the other for the seller.
constexpr int kTextSomebody = 355;
constexpr int kTextSoldForGold = 493;
constexpr int kTextSoldForIngots = 494;

/// GBK in, GBK out.
std::string FilteredName(std::string_view name)
{
    // ReplaceBanChatWord is given UTF-8, while the names on the wire and in the roles are GBK;
    // hence the way there and back.
    std::string utf8 = StringHelper::convertGBKToUTF8(name, true);
    return StringHelper::convertUTF8ToGBK(ProhibitWordCheck::GetInstance()->ReplaceBanChatWord(utf8), true);
}

bool IsSelf(uint64_t player)
{
    // An id of 0 names nobody. Without the first test it would pass for the local player as long
    // as the own id is 0 too.
    return player != 0 && player == GameSence::GetInstance()->GetPlayerSelfID();
}

/// What a sale brought, held at the ends of the range: a hostile server's unit price can make the product overflow.
int64_t SaleTotal(int64_t count, int64_t price)
{
    int64_t total = 0;
    // The choice of the end goes by the price alone and so relies on a count that is not negative.
    // For example, 4 times 2^61 is 2^63, one more than the type can hold, and becomes its maximum.
    if (__builtin_mul_overflow(count, price, &total))
        return price < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return total;
}

/// Another player gave his stall up.
void EndOtherStall(uint64_t id)
{
    if (const auto other = GameSence::GetInstance()->GetOtherPlayer(id)) {
        other->SetInStallState(false);
        other->SetCurStatus(0);
    }
    // Told even if the other player is not in view, since the stall may still matter to the local
    // player.
    if (auto self = GameSence::GetInstance()->GetPlayerSelf())
        self->OnCloseStallNtf(id);
}

}  // namespace

void NetDataGS::OnRecv_TradeStallReadyNtf(Proto::TradeStallReadyNtf& message)
{
    // For another player this notice has the same effect as a closing: whoever is setting up has
    // no open stall.
    if (!IsSelf(message.playerId))
        return EndOtherStall(message.playerId);
    auto self = GameSence::GetInstance()->GetPlayerSelf();
    if (!self)
        return;
    ShowWnd<Package>();
    // The walk under way ends here rather than when the stall does.
    self->StopActing();
    // Being ready and being in a stall exclude each other: set-up raises the first flag and lowers
    // the second, opening does the reverse, and closing lowers both. A change to one handler has
    // to keep the others in line.
    self->SetReadyToStall(true);
    self->SetInStallState(false);
    // Asked again because ShowWnd may not have produced the window, and ReadyToStall is a static
    // call that gets no window passed.
    if (GetWnd<Package>())
        Package::ReadyToStall();
}

void NetDataGS::OnRecv_TradeStallNtf(Proto::TradeStallNtf& message)
{
    const std::string name = FilteredName(message.stallName.View());
    if (IsSelf(message.playerId)) {
        auto self = GameSence::GetInstance()->GetPlayerSelf();
        if (!self)
            return;
        // What the player was doing is stopped before StartToStall, so that no old action runs on
        // into the stall.
        self->StopActing();
        self->SetReadyToStall(false);
        self->SetInStallState(true);
        self->StartToStall();
        self->SetStallName(name);
        CloseWnd<Package>();
        return;
    }
    if (const auto other = GameSence::GetInstance()->GetOtherPlayer(message.playerId)) {
        other->SetInStallState(true);
        other->StartToStall();
        other->SetStallName(name);
    }
}

void NetDataGS::OnRecv_TradeStallCloseNtf(Proto::TradeStallCloseNtf& message)
{
    if (!IsSelf(message.playerId))
        return EndOtherStall(message.playerId);
    if (auto self = GameSence::GetInstance()->GetPlayerSelf()) {
        self->SetInStallState(false);
        self->SetReadyToStall(false);
        self->SetCurStatus(0);
    }
    // Outside the test above: the goods on display are cleared even if there is no player object.
    for (ItemGUIData& slot : GUIDataManager::GetInstance()->GetGameStallData())
        slot.ClearData();
}

void NetDataGS::OnRecv_TradeStallQueryNtf(Proto::TradeStallQueryNtf& message)
{
    VisitStallNew* stall = ShowWnd<VisitStallNew>();
    if (!stall)
        return;
    const auto items = message.items.View(message.itemCount);
    stall->SetStallName(FilteredName(message.stallName.View()));
    stall->SetMasterGUID(message.playerId);
    // Three parallel arrays under one count: prices[i] and priceTypes[i] belong to items[i], so
    // none of them may be reordered alone.
    stall->SetItemInfo(static_cast<int>(items.size()), message.prices.data(), message.priceTypes.data(), items.data());
}

void NetDataGS::OnRecv_TradeStallBuyNtf(Proto::TradeStallBuyNtf& message)
{
    GameItemData* store = GameItemData::GetInstance();
    if (IsSelf(message.buyerId)) {
        if (const Proto::ITEM_INFO* item = store->GetTempItemInfoByID(message.itemGuid)) {
            // Computed as signed and held at 0: 3 taken from 10 leave 7, and 12 taken from 10
            // leave 0 rather than a huge unsigned number.
            const int left = std::max(static_cast<int>(item->amount) - static_cast<int>(message.count), 0);
            store->ChangeTempItem(message.itemGuid, 1, left);
            if (auto* stall = GetWnd<VisitStallNew>())
                stall->OnItemAttrChange();
        }
        return;
    }
    const DATA::Item* config = DBManager::GetInstance()->GetItemData(message.itemId);
    if (!IsSelf(message.sellerId) || !config)
        return;
    const auto buyer = GameSence::GetInstance()->GetOtherPlayer(message.buyerId);
    // The buyer may be out of view; the log then says somebody, in the wording of text 355.
    const std::string buyerName =
        buyer ? StringHelper::convertGBKToUTF8(buyer->GetPlayerName(), true) : Text(kTextSomebody);
    const std::string itemName = StringHelper::convertGBKToUTF8(TextOf(config->name), true);
    const int64_t total = SaleTotal(message.count, message.price);
    const int format = message.priceType == Proto::StallPriceType::kIngot ? kTextSoldForIngots : kTextSoldForGold;
    GameStallLog::GetInstance()->AddStallLog(Text(format, buyerName, message.count, itemName, total));
    OnGameLuaEvent(LuaEvent::StallItemSold, buyerName, message.count, itemName);
    for (ItemGUIData& slot : GUIDataManager::GetInstance()->GetGameStallData()) {
        // Ends at the first slot with this GUID. One that is sold out stays in place with a count
        // of 0 and is not cleared here.
        if (slot.m_nGUID == message.itemGuid) {
            slot.m_nCount = std::max(slot.m_nCount - static_cast<int>(message.count), 0);
            break;
        }
    }
    store->InvalidateGUIData();
}
