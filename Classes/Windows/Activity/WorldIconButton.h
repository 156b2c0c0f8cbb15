// A region of the world map: its picture, with the region's name on it.
#pragma once

#include "QVGUI/Controls/RDWnd2DButtonCL.h"

class WorldIconButton final : public RDWnd2DButtonCL {
public:
    WorldIconButton(std::string name, RDWndBaseCL* parent)
        : RDWnd2DButtonCL(std::move(name), parent, 0, 0, 0, kUnsetSize, kUnsetSize)
    {}

    /// GBK.
    void SetLabel(std::string label);

private:
    std::string m_label;
};
