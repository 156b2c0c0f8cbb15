/*
 * Leads two players through a trade: a request, an answer, offers, a lock by both, a confirmation
 * by both, and the exchange. m_asked keeps who has asked whom, m_open holds each trade under the
 * requester's guid, and m_trades leads from either player to it. A changed offer goes through
 * OfferChanged, which takes back locks and confirmations, so both have locked exactly what is
 * exchanged. Items and gold stay with their owners until Complete, which checks everything again
 * before moving anything. End removes the trade from both maps and tells both players.
 */
#include "tools/PracticeServer/Items/TradeRules.h"

#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Practice {
namespace {

// Only the plain gold that is carried counts, not bound gold or what lies in the warehouse.
int64_t GoldOf(const Avatar& avatar)
{
    return avatar.GetWealth(RoleExtAttr::Gold);
}

int64_t Number(const std::string& text)
{
    return PracticeServer::NumberOf<int64_t>(text);
}

}  // namespace

TradeRules::TradeRules(PracticeServer& server) : WorldRules(server)
{
    On(&TradeRules::OnRequest);
    On(&TradeRules::OnResponse);
    On(&TradeRules::OnArrange);
    On(&TradeRules::OnGold);
    On(&TradeRules::OnLock);
    On(&TradeRules::OnConfirm);
    On(&TradeRules::OnClose);

    // What another player does in a trade, as if its client had asked: "trade WHO answer REQUESTER 1",
    // "trade WHO put ITEM_ID", "trade WHO gold 50", "trade WHO lock 1", "trade WHO confirm", "trade WHO cancel".
    server.AddCommand("trade", [this](PracticeServer::Arguments arguments) {
        if (arguments.size() < 2)
            throw std::runtime_error("usage: trade WHO answer|put|gold|lock|confirm|cancel [VALUE...]");
        Player* player = FindOnline(StringHelper::convertUTF8ToGBK(arguments[0]));
        if (!player)
            throw std::runtime_error(arguments[0] + " is not in the world");
        const std::string& action = arguments[1];
        // Throws when the word is missing, before any handler has been called, so an incomplete
        // command changes nothing.
        const auto value = [&](size_t index) {
            if (arguments.size() <= index)
                throw std::runtime_error("trade " + action + " needs a value");
            return arguments[index];
        };
        if (action == "answer") {
            const Player* requester = FindOnline(StringHelper::convertUTF8ToGBK(value(2)));
            auto answer = MakeMessage<Proto::TradeP2PResponse>();
            // An unknown name becomes id 0, which OnResponse drops like any requester who has not
            // asked.
            answer.requesterId = requester ? requester->guid : 0;
            answer.accept = value(3) == "1" ? 1 : 0;
            OnResponse(*player, answer);
        } else if (action == "put") {
            const int64_t id = Number(value(2));
            // Offers the first item of that id in the package. If there is none, nothing is
            // offered and the command still reports the state of the trade.
            for (const Item& item : player->items.All()) {
                if (item.id == id && player->items.IsInPackage(item.site)) {
                    auto put = MakeMessage<Proto::TradeP2PArrange>();
                    put.arrangeType = 0;
                    put.itemGuid = item.guid;
                    OnArrange(*player, put);
                    break;
                }
            }
        } else if (action == "gold") {
            auto gold = MakeMessage<Proto::TradeP2PGold>();
            gold.gold = Number(value(2));
            OnGold(*player, gold);
        } else if (action == "lock") {
            auto lock = MakeMessage<Proto::TradeP2PLock>();
            lock.lockState = value(2) == "1" ? 1 : 0;
            OnLock(*player, lock);
        } else if (action == "confirm") {
            OnConfirm(*player, MakeMessage<Proto::TradeP2PConfirme>());
        } else if (action == "cancel") {
            End(player->guid);
        } else {
            throw std::runtime_error("no trade action " + action);
        }
        // Looked up after the action, so the confirmation that completes a trade already answers
        // "not trading".
        return std::string(TradeOf(player->guid) ? "trading" : "not trading");
    });
}

// Ends a running trade, then forgets the player both as one who was asked and as one who asked, so
// that no late answer can refer to a request from before.
void TradeRules::OnLeave(Role& role)
{
    const uint64_t guid = World::PlayerOf(role).guid;
    End(guid);
    m_asked.erase(guid);
    for (auto& [asked, askers] : m_asked)
        std::erase(askers, guid);
}

void TradeRules::OnRequest(Player& player, const Proto::TradeP2PRequest& request)
{
    Player* target = m_world.Find<Player>(request.targetId);
    // Find gives null for an id that is not a player's, and the second test keeps players from
    // trading with themselves.
    if (!target || target == &player || !AreNear(player, *target))
        return m_world.TellError(player, "That player is not near enough to trade.");
    if (TradeOf(player.guid) || TradeOf(target->guid))
        return m_world.TellError(player, "One of you is trading already.");
    // Asking again keeps a single entry, so one answer uses up the request however often it was
    // sent. The other player is still notified each time.
    if (std::vector<uint64_t>& askers = m_asked[target->guid]; std::ranges::find(askers, player.guid) == askers.end())
        askers.push_back(player.guid);
    auto notice = MakeMessage<Proto::TradeP2PRequestNtf>();
    notice.requesterId = player.guid;
    notice.requesterName = player.name;
    m_world.Tell(*target, notice);
}

void TradeRules::OnResponse(Player& player, const Proto::TradeP2PResponse& request)
{
    // Only an answer to a request that this player has had counts.
    auto asked = m_asked.find(player.guid);
    // The request is removed before anything else is looked at, so it can be answered once only.
    // After a refusal, or a start that fails below, the requester has to ask again.
    if (asked == m_asked.end() || std::erase(asked->second, request.requesterId) == 0)
        return;
    Player* requester = m_world.Find<Player>(request.requesterId);
    if (!requester)
        return;
    if (request.accept == 0)
        return m_world.TellError(*requester, player.name + " does not want to trade.");
    // Checked again because time has passed since the request: either player may have walked off,
    // died or begun another trade.
    if (!AreNear(player, *requester) || TradeOf(player.guid) || TradeOf(requester->guid))
        return m_world.TellError(player, "The trade cannot begin now.");

    // The requester is the key and also sides[0]; End finds the entry through that side, so the
    // two must agree. m_trades holds plain pointers into m_open, so an entry must stay in place
    // for as long as its trade is open.
    Trade* trade = &(m_open[requester->guid] = Trade{});
    trade->sides[0].player = requester->guid;
    trade->sides[1].player = player.guid;
    m_trades[requester->guid] = trade;
    m_trades[player.guid] = trade;
    auto notice = MakeMessage<Proto::TradeP2POpenNtf>();
    notice.playerId1 = requester->guid;
    notice.playerId2 = player.guid;
    notice.playerName1 = requester->name;
    notice.playerName2 = player.name;
    TellBoth(*trade, notice);
}

void TradeRules::OnArrange(Player& player, const Proto::TradeP2PArrange& request)
{
    Trade* trade = TradeOf(player.guid);
    if (!trade)
        return;
    Side& side = SideOf(*trade, player.guid);
    Side& other = OtherSide(*trade, player.guid);
    // Only the player's own lock stops a change. A lock of the partner does not; OfferChanged
    // takes it back.
    if (side.locked)
        return m_world.TellError(player, "Unlock your offer to change it.");
    const Item* item = std::as_const(player.items).Find(request.itemGuid);
    if (Get<ItemRules>().RefusesUnknown(player, item))
        return;
    const auto offered = std::ranges::find(side.items, request.itemGuid);
    // Type 0 puts an item on offer and any other type takes one back. An item must be in the
    // package, not on offer yet, and within the limit of kSlots.
    if (request.arrangeType == 0) {
        if (!item || !player.items.IsInPackage(item->site) || offered != side.items.end() ||
            side.items.size() >= kSlots)
            return;
        if (Get<ItemRules>().RefusesToChangeHands(player, item))
            return;
        // Only the guid is kept. The item stays in the package and may still leave it, which is
        // why Complete looks it up again.
        side.items.push_back(item->guid);
    } else {
        if (offered == side.items.end())
            return;
        side.items.erase(offered);
    }
    auto message = MakeMessage<Proto::TradeP2PArrangeNtf>();
    Proto::TradeP2PArrangeNtf& notice = message;
    notice.playerId = player.guid;
    notice.arrangeType = request.arrangeType;
    notice.itemGuid = request.itemGuid;
    // Sent before the description is filled in below: the owner needs only the guid, while the
    // partner does not hold the item and has to be told what it is.
    m_world.Tell(player, notice);
    if (Player* partner = m_world.Find<Player>(other.player)) {
        if (request.arrangeType == 0 && item) {
            notice.itemCount = 1;
            ItemRules::Describe(*item, player.guid, notice.item[0]);
        }
        m_world.Tell(*partner, notice);
    }
    // Comes last, so the clients hear of the new offer before the unlocking that it causes.
    OfferChanged(*trade, player);
}

void TradeRules::OnGold(Player& player, const Proto::TradeP2PGold& request)
{
    Trade* trade = TradeOf(player.guid);
    if (!trade)
        return;
    Side& side = SideOf(*trade, player.guid);
    if (side.locked)
        return m_world.TellError(player, "Unlock your offer to change it.");
    // A negative offer would take gold from the partner.
    if (request.gold < 0 || request.gold > GoldOf(player))
        return m_world.TellError(player, "You do not carry that much gold.");
    // Replaces the earlier amount: 50 and then 20 offers 20, not 70. Nothing is set aside, so
    // Complete compares the offer with the purse again.
    side.gold = request.gold;
    auto notice = MakeMessage<Proto::TradeP2PGoldNtf>();
    notice.playerId = player.guid;
    notice.gold = side.gold;
    TellBoth(*trade, notice);
    OfferChanged(*trade, player);
}

/// What either side agreed to is no longer on offer: both unlock, and the partner of the one who changed it is told.
void TradeRules::OfferChanged(Trade& trade, const Player& changer)
{
    bool wasLocked = false;
    for (Side& side : trade.sides) {
        // Cleared without a notice of its own, because a confirmation exists only while both sides
        // are locked and the unlock notice below covers it.
        side.confirmed = false;
        // OnArrange and OnGold turn away a changer who is locked, so a lock that is undone here is
        // the partner's.
        if (!std::exchange(side.locked, false))
            continue;
        wasLocked = true;
        auto unlock = MakeMessage<Proto::TradeP2PLockNtf>();
        unlock.playerId = side.player;
        unlock.lockState = 0;
        TellBoth(trade, unlock);
    }
    Player* partner = m_world.Find<Player>(OtherSide(trade, changer.guid).player);
    if (wasLocked && partner)
        m_world.TellInBox(*partner, changer.name + " changed the offer, so both sides are unlocked.");
}

void TradeRules::OnLock(Player& player, const Proto::TradeP2PLock& request)
{
    Trade* trade = TradeOf(player.guid);
    if (!trade)
        return;
    Side& side = SideOf(*trade, player.guid);
    side.locked = request.lockState != 0;
    // Unlocking takes back both confirmations, since the partner agreed to a locked offer; the
    // partner's own lock stays.
    if (!side.locked)
        side.confirmed = OtherSide(*trade, player.guid).confirmed = false;
    auto notice = MakeMessage<Proto::TradeP2PLockNtf>();
    notice.playerId = player.guid;
    notice.lockState = side.locked ? 1 : 0;
    TellBoth(*trade, notice);
}

void TradeRules::OnConfirm(Player& player, const Proto::TradeP2PConfirme&)
{
    Trade* trade = TradeOf(player.guid);
    if (!trade)
        return;
    Side& side = SideOf(*trade, player.guid);
    Side& other = OtherSide(*trade, player.guid);
    if (!side.locked || !other.locked)
        return m_world.TellError(player, "Both sides must lock first.");
    side.confirmed = true;
    auto notice = MakeMessage<Proto::TradeP2PConfirmeNtf>();
    notice.playerId = player.guid;
    notice.param1 = 1;
    TellBoth(*trade, notice);
    // The first confirmation only waits. The second finds the other one set and carries out the
    // exchange at once.
    if (!other.confirmed)
        return;
    if (!Complete(*trade)) {
        // The clients learn that it failed from the confirmations that are taken back.
        for (Side& each : trade->sides) {
            each.confirmed = false;
            each.locked = false;
            auto unlock = MakeMessage<Proto::TradeP2PLockNtf>();
            unlock.playerId = each.player;
            TellBoth(*trade, unlock);
        }
    }
    // The trade closes whether the exchange succeeded or not. The trade and its sides live in the
    // entry that End erases, so nothing may use them after this.
    End(player.guid);
}

// Tests everything for both players before the first change, so a false result leaves their gold
// and items untouched.
bool TradeRules::Complete(Trade& trade)
{
    Player* players[2] = {m_world.Find<Player>(trade.sides[0].player), m_world.Find<Player>(trade.sides[1].player)};
    if (!players[0] || !players[1] || !AreNear(*players[0], *players[1]))
        return false;
    std::vector<const Item*> offered[2];
    for (int index = 0; index < 2; ++index) {
        const Side& side = trade.sides[index];
        Player& owner = *players[index];
        if (side.gold > GoldOf(owner)) {
            m_world.TellError(owner, "You no longer carry the gold that you offered.");
            return false;
        }
        for (const uint64_t guid : side.items) {
            const Item* item = std::as_const(owner.items).Find(guid);
            if (!item || !owner.items.IsInPackage(item->site)) {
                m_world.TellError(owner, "You no longer have an item that you offered.");
                return false;
            }
            offered[index].push_back(item);
        }
    }
    for (int index = 0; index < 2; ++index) {
        // Sites that a player's own offer would free are not counted, because the first player's
        // items move while the second still holds theirs. With 1 free site, giving 3 items for 2
        // is refused.
        if (players[index]->items.CountFreeSites() < static_cast<int>(offered[1 - index].size())) {
            m_world.TellError(*players[index], ItemRules::kPackageFull);
            return false;
        }
    }

    AttributeRules& numbers = Get<AttributeRules>();
    // Each player gets the difference in one step: offers of 50 and 20 give -30 and +30. Each
    // purse was found to cover its own whole offer, so the difference cannot take it below zero.
    numbers.AddWealth(*players[0], RoleExtAttr::Gold, trade.sides[1].gold - trade.sides[0].gold);
    numbers.AddWealth(*players[1], RoleExtAttr::Gold, trade.sides[0].gold - trade.sides[1].gold);
    ItemRules& items = Get<ItemRules>();
    for (int index = 0; index < 2; ++index) {
        for (const Item* item : offered[index])
            items.HandOver(*players[index], *item, *players[1 - index], 0);
    }
    return true;
}

// Compares the bytes of the name, so the command converts its words to GBK first.
Player* TradeRules::FindOnline(std::string_view name) const
{
    for (Player* player : m_world.All<Player>()) {
        if (player->name == name)
            return player;
    }
    return nullptr;
}

// A player who is on no map is near nobody, and both must be alive.
bool TradeRules::AreNear(const Player& one, const Player& other) const
{
    return one.map && one.map == other.map && one.IsAlive() && other.IsAlive() &&
           Distance(one.cell, other.cell) <= kMaxDistance;
}

// Null means that the player is not trading; the handlers then ignore the request.
TradeRules::Trade* TradeRules::TradeOf(uint64_t player)
{
    const auto found = m_trades.find(player);
    return found != m_trades.end() ? found->second : nullptr;
}

// Whoever is not sides[0] is taken for sides[1], so the player must belong to the trade, as is
// certain when it came from TradeOf.
TradeRules::Side& TradeRules::SideOf(Trade& trade, uint64_t player)
{
    return trade.sides[0].player == player ? trade.sides[0] : trade.sides[1];
}

TradeRules::Side& TradeRules::OtherSide(Trade& trade, uint64_t player)
{
    return trade.sides[0].player == player ? trade.sides[1] : trade.sides[0];
}

void TradeRules::TellBoth(const Trade& trade, const Proto::Message& message)
{
    for (const Side& side : trade.sides) {
        // A side that is no longer in the world is passed over, and the other still gets the
        // message.
        if (Player* player = m_world.Find<Player>(side.player))
            m_world.Tell(*player, message);
    }
}

// Does nothing for a player who is not trading, so OnLeave can call it without asking.
void TradeRules::End(uint64_t player)
{
    const auto found = m_trades.find(player);
    if (found == m_trades.end())
        return;
    const auto open = m_open.find(found->second->sides[0].player);
    // Moved out before the entry is erased, because the guids are still needed to clear m_trades
    // and to address the closing notice.
    const Trade trade = std::move(open->second);
    m_open.erase(open);
    for (const Side& side : trade.sides)
        m_trades.erase(side.player);
    auto notice = MakeMessage<Proto::TradeP2PCloseNtf>();
    // Names the player whose action ended the trade; after an exchange, that is the one who
    // confirmed last.
    notice.playerId = player;
    TellBoth(trade, notice);
}

}  // namespace Practice
