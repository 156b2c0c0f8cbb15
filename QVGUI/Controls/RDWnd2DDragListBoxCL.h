#pragma once

#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Core/UIWndProperty.h"

/// The list that a combo box drops down.
class RDWnd2DDragListBoxCL : public RDWnd2DListBoxCL {
public:
    RDWnd2DDragListBoxCL(std::string name, RDWndBaseCL* parent, int x, int y, int width, int height)
        : RDWnd2DListBoxCL(std::move(name), parent, x, y, width, height)
    {}

    UIWndPropertyPtr GetUIWndProperty() override
    {
        UIWndPropertyPtr record = RDWnd2DListBoxCL::GetUIWndProperty();
        record->UIType = ENUM_UITYPE::DragListBox;
        return record;
    }
};
