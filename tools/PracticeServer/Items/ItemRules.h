// What a player holds: the starter package, giving and taking, wearing, moving, splitting, stacking and sorting.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

#include <utility>
#include <vector>

namespace DATA {
struct Item;
}
namespace Proto {
struct ITEM_INFO;
}

namespace Practice {

/// The most items of the kind that one cell holds: 1 for a kind that does not stack or is unknown.
int GetStackSize(uint16_t id);

class ItemRules final : public WorldRules {
public:
    static constexpr const char* kPackageFull = "Your package is full.";
    static constexpr const char* kUnknownItem = "That item is no longer in the game.";

    /// Whether `item` is one whose template has left the content, and so cannot be used, moved or traded; the avatar is
    /// told. Such an item stays where it is, and kept.
    bool RefusesUnknown(const Avatar& avatar, const Item* item);
    /// Whether the item table lets an item of the kind pass from one player to another: a quest item stays.
    static bool MayChangeHands(const DATA::Item& data);
    /// The clothes and hat that a new role of the job and sex is dressed in.
    static Outfit OutfitOf(int job, int sex);
    /// Whether `item` must stay with its owner, by its template or because it is bound to him, and so goes into no
    /// trade or stall; the avatar is told ("Moonleaf cannot be traded."). An unknown item is left to RefusesUnknown.
    bool RefusesToChangeHands(const Avatar& avatar, const Item* item);

    explicit ItemRules(PracticeServer& server);

    void OnEnter(Role& role) override;
    void OnResume(Role& role) override;
    // Items/InventoryStore.cpp
    void OnLoad() override;
    void OnKeep() override;
    /// Puts the items of a player or hero into their table.
    void KeepItems(const Avatar& avatar);
    /// Takes up the kept items of an avatar that is not a player, such as a hero.
    void ClaimItems(Avatar& avatar);
    /// The table of every kept item, by GUID: its owner, container and slot, then its columns. Items that others
    /// hold stand there under containers of their own, such as the market's.
    static Store::KeptTable& KeepItemTable(Store::Database& store);
    /// The containers of the market's items in that table: those for sale, and those waiting for their owners.
    static constexpr std::string_view kForSale = "market";
    static constexpr std::string_view kWaiting = "market_delivery";
    /// The group of the table's rows that holds the market's items, which the market puts again whole; the other rows
    /// are grouped by their owner.
    static inline const Store::Value kMarketItems{std::string("market")};
    /// Into its group, restated, or `alone`.
    static void PutItem(Store::KeptTable& table, const Item& item, uint64_t owner, std::string_view container,
                        int64_t slot, bool alone = false);
    /// The columns of an item, from its template on, and how they are written and read.
    static std::vector<std::string> ItemColumns();
    static void PutColumns(const Item& item, Store::Row& row);
    static void ReadColumns(Store::RowReader& read, Item& item);

    /// A new item that nobody holds yet.
    Item Make(const DATA::Item& data, int count = 1);
    static void Describe(const Item& item, uint64_t owner, Proto::ITEM_INFO& record);
    /// The same with the row that the item's id finds, or null.
    static void Describe(const Item& item, const DATA::Item* data, uint64_t owner, Proto::ITEM_INFO& record);
    /// "Leather Cap", or "Small Health Potion (2)" for more than one; GBK.
    static std::string NameOf(uint16_t id, int count);

    /// All or nothing: false when the id is unknown or the package lacks the room.
    bool Give(Avatar& avatar, uint16_t id, int count = 1, bool bound = false);
    /// Whether the package takes all of these pieces (item ids and counts) together, as `Give` puts them one after
    /// another: into the stacks of the same item that have room, then each stack into a free cell.
    static bool CanGiveAll(const Avatar& avatar, const std::vector<std::pair<uint16_t, int>>& pieces);
    /// The same for one stack that exists already.
    bool Receive(Avatar& avatar, const Item& item);
    /// All or nothing: false when fewer are carried.
    bool Take(Avatar& avatar, uint16_t id, int count = 1);
    /// Takes from one stack, which is destroyed when that empties it.
    void Consume(Avatar& avatar, Item& item, int count = 1);
    /// Joins or swaps with what is at `site`. Tells the player why, when it cannot be done.
    void Move(Avatar& avatar, const Item& moved, uint16_t site);
    /// From one package to another: into `site` when that is a free cell, else a free one. A trade asks for site 0,
    /// and the item then joins the stacks of its kind.
    void HandOver(Avatar& from, const Item& item, Avatar& to, uint16_t site);

    /// Tells the owner all of an item that has changed in place, such as its refine.
    void SendUpdate(const Avatar& avatar, const Item& item);

    /// Gives and puts on the clothes of the avatar's class.
    void Dress(Avatar& avatar);
    void SendAll(const Avatar& avatar);

    /// The number carried of an item id may have changed.
    Hook<Avatar&, uint16_t> onCountChanged;

private:
    struct StarterPackage {
        bool given = false;
    };

    void OnMove(Avatar& avatar, const Proto::ItemMove& request);
    void OnSplit(Avatar& avatar, const Proto::ItemSplit& request);
    void OnArrange(Avatar& avatar, const Proto::ItemArrange& request);
    void OnTip(Player& player, const Proto::ItemTip& request);

    void GiveStarterPackage(Player& player);
    Item& Add(Avatar& avatar, const Item& item);
    /// Receive once the package is known to have the room; `data` is the row of the item's id, or null.
    void Arrive(Avatar& avatar, const Item& item, const DATA::Item* data, int stackSize);
    /// Pours a newly arrived stack into the package's stacks of the same kind, as far as they hold more.
    void JoinStacks(Avatar& avatar, Item& arrived, int stackSize);
    void SetCount(Avatar& avatar, Item& item, int count);
    void SetSite(Avatar& avatar, Item& item, uint16_t site);
    /// Moves as many as fit in stacks of `stackSize`, that of their kind; true when that was all, and `from` is gone.
    bool Pour(Avatar& avatar, Item& from, Item& into, int stackSize);
    void SendAdded(const Avatar& avatar, const Item& item);
    void SendAdded(const Avatar& avatar, const Item& item, const DATA::Item* data);
    void SendProperty(const Avatar& avatar, const Item& item, uint32_t property, int value);
    void ShowEquipment(Avatar& avatar);

    Store::KeptTable& m_keptItems;
    Store::KeptTable& m_keptStarters;
    std::map<uint64_t, std::vector<Item>> m_unclaimed;  // by the GUID of their owner
};

}  // namespace Practice
