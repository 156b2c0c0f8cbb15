// Makes the game's ordinary item cells, and keeps the pictures by which they show an item's quality.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "QVGUI/Core/ItemCtrlCLFactoryBase.h"

#include <map>

class ItemCtrlCLFactoryCL : public ItemCtrlCLFactoryBase, public T_Singleton<ItemCtrlCLFactoryCL> {
public:
    static ItemCtrlCLFactoryCL* Instance() { return T_Singleton::GetInstance(); }

    RDWnd2DItemCtrl* CreateItemCtrl(const std::string& name, RDWndBaseCL* parent, uint32_t imageId, RDColor color,
                                    int x, int y, int width, int height, uint32_t flags) override;

    /// A quality is the colour name of an item template.
    static void SetQualityColorData(const std::string& quality, uint32_t frameImage, uint32_t backImage);
    /// Always true; an unknown quality has no images.
    bool GetQualityColor(const std::string& quality, int64_t& frameImage, int64_t& backImage) override;

private:
    struct QualityColorImageData {
        uint32_t frameImage = 0;
        uint32_t backImage = 0;
    };

    std::map<std::string, QualityColorImageData> m_QualityColorImageData;
};
