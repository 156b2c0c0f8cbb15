// The item store: the items of the local player and its hero, and the temporary ones that belong to others or are only
// shown. Changes mark it dirty; once a frame, UpdataItemToUI turns the records into GUIDataManager's slot models.
//
// A record is 64 KiB: pass it by reference. It stays where it is until it is removed, and has a script handle as long.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Network/Protocol/Records/ItemRecords.h"
#include "Network/Protocol/Records/TradeRecords.h"

#include <list>
#include <map>
#include <vector>

class CPlayerSelf;
class CPlayer;
class ItemGUIDataCL;
class RDWndBaseCL;

namespace Proto {
struct ItemMove;
}

/// A worn piece of equipment that is about to break.
struct EquimentDurabilityNotice {
    uint64_t guid = 0;
    std::string name;  ///< GBK
    int durability = 0;
    int maxDurability = 0;
    bool hasHunger = false;  ///< its durability is how well it is fed
};

/// The numbers of a record, as the server addresses them.
enum ItemField : uint32_t {
    kItemFieldSite,
    kItemFieldCount,
    kItemFieldDurability,
    kItemFieldMaxDurability,
    kItemFieldUseCount,
    kItemFieldBind,
    kItemFieldLife,
};

class GameItemData : public T_Singleton<GameItemData> {
public:
    using ITEM_INFO = Proto::ITEM_INFO;
    using ItemList = std::list<ITEM_INFO>;

    /// The player's slots show a template's TipsIcon in place of its Icon. An option of the scripts.
    static inline bool UsetBigItemIcon = false;

    GameItemData();
    ~GameItemData() override;

    // Changes. Those that take a record first zero what lies beyond its stated lengths.

    /// Own or temporary, by its owner; replaces a record of its GUID. Nothing without a local player.
    void AddItem(ITEM_INFO& item);
    void AddTempItem(ITEM_INFO& item);
    void DelTempItem(uint64_t guid);
    /// Only replaces: an item that is not among the own ones is dropped.
    void OnUpdataItem(ITEM_INFO& item);
    /// `field` is an ItemField; any other changes nothing.
    void ChangeItem(uint64_t guid, uint32_t field, int32_t value);
    void ChangeTempItem(uint64_t guid, uint32_t field, int32_t value);
    void OnReciveDelItem(uint64_t guid);
    /// Takes the item off a stall that is being prepared.
    void DelItemInOtherField(uint64_t guid);
    void InvalidateGUIData() { m_bGUIDataDirty = true; }
    /// On leaving the game.
    void ResetData();

    /// The item cell that is to show the tip of the next item to arrive. It may close meanwhile.
    void SetTipWaitItemCtrl(const RDWndBaseCL* cell);

    void UpdataMallItemDataList(const Proto::MALL_ITEM_INFO* items, int count);
    void ClearMallItemDataList() { m_MallItemList.clear(); }
    const std::vector<Proto::MALL_ITEM_INFO>& GetMallItemDataList() const { return m_MallItemList; }

    // Lookups; null when there is no such item.

    /// The own items, in order of arrival.
    const ItemList& GetItemList() const { return m_ItemList; }
    /// Own, or else temporary.
    ITEM_INFO* GetItemInfoByID(uint64_t guid);
    ITEM_INFO* GetTempItemInfoByID(uint64_t guid);
    /// Own only.
    ITEM_INFO* GetEncodeItemInfoByIDNoTemp(uint64_t guid);
    /// A copy of an own item, which lasts until the next timer step.
    ITEM_INFO* GetItemInfoByIDNoTemp(uint64_t guid);
    void ClearTempDecodeItemInfo() { m_TempDecodeItemList.clear(); }
    /// By the record's GUID, so it must be readable: a script's handle goes through LuaHelp::ConverIDToPointer.
    bool IsItemInfoExist(const ITEM_INFO* item);

    /// When a time-limited item arrived, by SystemUtil::getTime.
    bool GetItemTime(uint64_t guid, uint32_t& time) const;
    /// Also true for an unknown item.
    bool IsItemTimeOut(uint64_t guid);

    // The open, empty slots at the last refresh.
    int GetPackSiteCount() const;
    int GetHeroPackSiteCount() const;
    /// The items in the package at the last refresh.
    int GetCurPakageSize() const { return m_nCurPakageSize; }
    int GetCurHeroPakageSize() const { return m_nCurHeroPakageSize; }
    const std::list<EquimentDurabilityNotice>& GetBrokenEquimentList() const { return m_BrokenEquimentList; }

    bool GetPackagePos(uint64_t itemId, int& page, int& slot) const;
    bool GetPackagePosByGuid(uint64_t guid, int& site) const;
    /// 0 when the local player has nothing there.
    uint64_t GetItemGUIDByPackagePos(int index) const;
    /// True unless the local player has a stack of it with room left.
    bool ReachMaxStackNum(int itemId) const;

    // Using and throwing away (GameItemData_Use.cpp)

    /// False unless the local player's first item of that template lies in the package.
    bool UseItemByItemID(int itemId);
    void UseItemByItemGUIID(uint64_t guid);
    // Each opens a bundle of that item, trying at most once a second. 1 when there is such a bundle, else 0.
    int UNPackItemByItemID(int itemId);
    int HeroUNPackItemByItemID(int itemId);
    /// Drops an item on the ground, or says why not; a bound one is destroyed, after a question.
    void OnReqItem(uint64_t guid);

    /// Takes gold out of the warehouse, or puts it in; the result of the send. For the window and the scripts alike.
    static int MoveWarehouseGold(bool take, int64_t gold);
    /// Asks the server to sort a container, an ItemArrange::Container. The hero's package is sorted over `sender`,
    /// which wraps the request; null is the local player's connection.
    static void ArrangeItems(uint8_t container, CPlayerSelf* sender = nullptr);
    /// Asks the server to drop an item on the ground, or to destroy a bound one; no question asked.
    static void DropItem(uint64_t guid);
    /// Asks the server for the record of an item that another holds, for its tip.
    static void AskForItemTip(uint64_t ownerGuid, uint64_t guid);
    /// Asks the server to move an item to a site. The hero's own moves go over `sender`, which wraps them; null is
    /// the local player's connection.
    static void MoveItem(uint64_t guid, int site, CPlayerSelf* sender = nullptr);
    /// The request that MoveItem sends, for a question that sends it once the player agrees.
    static Proto::ItemMove MoveItemRequest(uint64_t guid, int site);

    /// Marks an item that is being picked up, so that it joins a stack of its kind if it arrives soon.
    void AddItemOverlap(uint64_t guid);
    /// Takes the mark away.
    bool CheckItemOverlap(uint64_t guid);
    void DoItemOverlap(const ITEM_INFO* item);

    // The refresh (GameItemData_Refresh.cpp)

    /// All the steps below, if anything has changed.
    void UpdataItemToUI();
    void UpdataPackge();
    void UpdataEquiment();
    void UpdataSkillBar();
    void UpdataWareHouse();
    void UpdataAdvWareHouse();
    void UpdataHeroPackge();
    void UpdataHeroEquiment();

private:
    using TimeMap = std::map<uint64_t, uint32_t>;
    using UnPackTickMap = std::map<int, uint32_t>;

    static void AddItemTime(TimeMap& times, const ITEM_INFO& item);
    void OnOwnItemArrived(const ITEM_INFO& item);
    void OfferToWaitingCell(const ITEM_INFO& item);
    void DropStaleOverlapMarks();
    int OpenBundle(int itemId, bool ofHero);
    void NoteIfWornOut(const ITEM_INFO& item);

    ItemList m_ItemList;
    ItemList m_TempItemList;
    ItemList m_TempDecodeItemList;
    std::vector<Proto::MALL_ITEM_INFO> m_MallItemList;
    std::list<EquimentDurabilityNotice> m_BrokenEquimentList;
    bool m_bGUIDataDirty = false;
    int m_nCurPakageSize = 0;
    int m_nCurHeroPakageSize = 0;

    // Ticks of the last try, by item template, and of the last warning that there is no room.
    UnPackTickMap m_UnPackTickMap;
    UnPackTickMap m_HeroUnPackTickMap;
    uint32_t m_lastUnPackWarnTick = 0;
    uint32_t m_lastHeroUnPackWarnTick = 0;

    TimeMap m_ItemTimeMap;
    TimeMap m_TempItemTimeMap;
    TimeMap m_OverlapItemMap;
    int m_tipWaitItemCtrlId = 0;
    bool m_bOverlapBindItem;
};
