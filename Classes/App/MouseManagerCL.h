// What the pointer carries: an item, a skill's icon, or the equipment picked for enhancement.
#pragma once

#include "Classes/App/MouseManager.h"
#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Drawing/EngineFwd.h"

class ICanvas;

class MouseManagerCL : public T_Singleton<MouseManagerCL>, public MouseManager {
public:
    struct ImageInfo {
        int64_t imageId = 0;  // 0 is none
        RDPoint offset;
    };

    /// What a click on an item cell does. The pointer of this game stays in the normal mode: splitting goes through
    /// the item tip, and enhancing through the item chosen for it.
    enum Status : int { kStatusNormal = 0, kStatusSplit = 35, kStatusEnhance = 39 };

    using T_Singleton::GetInstance;

    /// The windows fill and read it themselves.
    ItemGUIDataCL& GetMouseGUIItemData() { return m_MouseItemData; }
    // These play the sounds of picking that item up and of putting it down, and nothing else.
    void SetMouseGUIItem(const ItemGUIData* item);
    void PutMouseGUIItem(const ItemGUIData* item);
    void GameSenceOnLBtnUp(const ItemGUIData* item) override;

    ImageInfo& GetMouseImageInfo() { return m_MouseImageInfo; }
    void SetMouseImageInfo(uint64_t skillId, int offsetX, int offsetY);
    /// Every frame. The node's origin is the bottom left of the screen.
    void RenderMouseImg(ICanvas* canvas, int tag, Engine::Node* node) const;

    Status GetMouseStatus() const { return kStatusNormal; }

    void SetMouseEnhanceEquipGUID(uint64_t guid) { m_nEnhanceEquipGUID = guid; }
    uint64_t GetMouseEnhanceEquipGUID() const { return m_nEnhanceEquipGUID; }

private:
    uint64_t m_nEnhanceEquipGUID = 0;
    ItemGUIDataCL m_MouseItemData;
    ImageInfo m_MouseImageInfo;
};
