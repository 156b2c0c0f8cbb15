// Installed while a skill bar's script runs, so that its item cells are skill cells.
#pragma once

#include "QVGUI/Core/ItemCtrlCLFactoryBase.h"

class SkillBarCtrlFactory final : public ItemCtrlCLFactoryBase {
public:
    static SkillBarCtrlFactory* Instance();

    RDWnd2DItemCtrl* CreateItemCtrl(const std::string& name, RDWndBaseCL* parent, uint32_t imageId, RDColor color,
                                    int x, int y, int width, int height, uint32_t flags) override;
};
