// The game's slot model: using it uses its item or casts its skill, and it follows the cool-downs.
#pragma once

#include "QVGUI/Controls/ItemGUIData.h"

#include <list>

namespace DATA {
struct Skill;
}

/// Shown in place of an item's icon until that has been loaded.
inline constexpr uint32_t kPlaceholderItemIcon = 1990000000;

class ItemGUIDataCL : public ItemGUIData {
public:
    /// Every live model, the oldest first.
    static inline std::list<ItemGUIDataCL*> m_GameItemList;

    ItemGUIDataCL() = default;
    /// Copying and assigning take the values of any model.
    explicit ItemGUIDataCL(const ItemGUIData& other) : ItemGUIData(other) {}
    ItemGUIDataCL(const ItemGUIDataCL& other) : ItemGUIData(other) {}
    ItemGUIDataCL& operator=(const ItemGUIData& other);
    ItemGUIDataCL& operator=(const ItemGUIDataCL& other);
    ~ItemGUIDataCL() override;

    std::unique_ptr<ItemGUIData> Copy() const override;
    void UseItem() override;
    /// What that does depends on the item window in front.
    void OnMouseUseItem() override;
    const char* GetDescribtion() const override;
    const char* GetBrief() const override;
    int GetItemPos() const override;

    /// The skill began to cool down `elapsed` milliseconds ago; so do the items that use it and the rest of its chain.
    void OnCDTime(int skillId, int chain, int duration, int chainDuration, int elapsed);

private:
    void StartCooling(int duration, uint32_t startTick);
    void CoolWithChain(const DATA::Skill& skill, int chainDuration);

    std::list<ItemGUIDataCL*>::iterator m_listEntry = m_GameItemList.insert(m_GameItemList.end(), this);
};

/// A slot of a shop, which is in use as soon as it has a GUID.
class NpcShopGUIDataCL : public ItemGUIDataCL {
public:
    bool HasData() const override { return m_nGUID != 0; }
};
