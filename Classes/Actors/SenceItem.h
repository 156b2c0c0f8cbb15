// An item that lies on the ground.
#pragma once

#include "Classes/Actors/TerrainRenderItemCL.h"
#include "Classes/Actors/WorldLabel.h"
#include "Classes/World/TerrainPoint.h"
#include "Foundation/Core/RDSmartPtr.h"
#include "Foundation/Drawing/RDTypes.h"

#include <map>
#include <string>

namespace DATA {
struct Item;
}
namespace Engine {
class Label;
}
class ImageSprite;

class SenceItem : public RDSmartPointBaseCL, public TerrainRenderItemCL {
public:
    /// The player's item settings, by item id.
    using ItemSwitches = std::map<uint32_t, bool>;
    static inline ItemSwitches m_HighLevelItemMap;
    static inline ItemSwitches m_AutoPickNameMap;
    static inline ItemSwitches m_ShowNameMap;
    /// The scripts' glow under an item, by the item table's `speDrop`.
    static inline std::array<RDColor, 256> m_ItemEffectColor{};
    static inline std::array<uint32_t, 256> m_ItemEffectImageID{};

    /// The name is GBK; an empty one stands for the table's.
    SenceItem(uint64_t guid, uint32_t templateId, TerrainPoint cell, uint16_t skillId = 0, std::string name = {});

    uint64_t GetID() const { return m_guid; }
    uint32_t GetTemplateID() const { return m_templateId; }
    /// Null for an unknown template.
    const DATA::Item* GetItemData() const;
    TerrainPoint GetGridPos() const { return m_cell; }
    /// In map pixels, y downwards.
    Engine::Vec2 GetCurPos() const;
    /// The picture on the ground.
    int64_t GetImageID() const { return m_imageId; }

    /// Makes the item leap out and fall, from this tick on.
    void StartDrop();
    bool HasDropAnimation() const { return m_dropped; }

    bool IsHighLevel() const;
    bool IsAutoPickUp() const;
    bool IsNameShown() const;
    /// Whether a tap on that map pixel picks the item.
    bool IsRectIn(int x, int y) const;

    void Show(const RenderLayers& layers) override;
    /// The shown name's box, at its own height; null while no name shows.
    LabelBox* GetNameBox();
    /// Places the name as far above its own height as its box's shift says.
    void LiftName();

private:
    void ShowGlow();
    void ShowName();
    float GetDropHeight() const;

    uint64_t m_guid;
    uint32_t m_templateId;
    TerrainPoint m_cell;
    uint16_t m_skillId;
    std::string m_name;
    int64_t m_imageId = 0;
    uint8_t m_effectIndex = 0;
    bool m_dropped = false;
    uint32_t m_appearTick;

    // Children of the two nodes.
    ImageSprite* m_icon = nullptr;
    ImageSprite* m_glow = nullptr;
    Engine::Label* m_label = nullptr;
    LabelBox m_nameBox{};
};
