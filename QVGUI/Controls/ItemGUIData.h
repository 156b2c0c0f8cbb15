#pragma once

#include <cstdint>
#include <memory>

enum ItemDataKind : int { kItemDataItem = 1, kItemDataSkill = 2, kItemDataHeroItem = 3 };

/// What GetItemPos answers.
enum ItemPosClass : int {
    kItemPosNone = 0,
    kItemPosPackage = 1,
    kItemPosShortcut = 2,
    kItemPosEquipment = 3,
    kItemPosOwnStall = 4,
    kItemPosOtherStall = 5,
};

/// The values of a slot, in the order of the property types by which scripts reach them (0 to 15).
struct ItemGUIValues {
    uint64_t m_nGUID = 0;  // 0 for skills and templates
    uint32_t m_nIconID = 0;
    int m_nKind = kItemDataItem;
    uint16_t m_nConfigID = 0;  // of the item or skill
    int16_t m_nMarker = -1;    // the holding window's own: a role, a shop row
    int m_nCount = 1;
    bool m_bFilled = false;  // also read as: the slot is open for use
    bool m_bGameFlag = false;
    int m_nPos = -1;
    int m_nCDLength = 0;  // milliseconds
    uint32_t m_dwCDStart = 0;
    bool m_bCooling = false;
    bool m_bLocked = false;
    int m_nPriceType = -1;
    uint64_t m_nPrice = 0;
    uint8_t m_nGameByte = 0;

    bool operator==(const ItemGUIValues&) const = default;
};

/// The model behind an item cell: one slot that holds an item or a skill. The game's models say what using it means.
/// Whoever may outlive a model keeps its handle, which is never reused. Main thread only.
class ItemGUIData : public ItemGUIValues {
public:
    ItemGUIData();
    /// Copying and assigning take the values; every model keeps its own handle.
    ItemGUIData(const ItemGUIData& other);
    ItemGUIData& operator=(const ItemGUIData& other);
    virtual ~ItemGUIData();

    int GetHandle() const { return m_handle; }
    /// Null once the model is deleted.
    static ItemGUIData* FromHandle(int handle);
    static bool IsItemGUIDataExist(int handle) { return FromHandle(handle) != nullptr; }

    /// Everything but the price.
    virtual std::unique_ptr<ItemGUIData> Copy() const;
    virtual void UseItem() {}
    virtual void OnMouseUseItem() {}
    // GBK, or null.
    virtual const char* GetDescribtion() const { return nullptr; }
    virtual const char* GetBrief() const { return nullptr; }
    virtual int GetItemPos() const { return kItemPosNone; }
    virtual bool HasData() const;

    /// Empties the slot. Its kind, place, cool-down and lock stay.
    void ClearData();
    /// Despite its name, true for the GUID of a real item; small numbers are only indexes.
    bool GUIDInvalidata() const;
    int GetPosInGUI() const;

private:
    int m_handle;
};
