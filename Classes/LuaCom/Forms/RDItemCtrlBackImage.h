// The "itemctrl" of forms: an item cell that shows a back and a default picture while it is empty.
#pragma once

#include "QVGUI/Controls/RDWnd2DItemCtrl.h"

// TODO(RDItemCtrlCL): derive from the game's cell, which has the item data and draws the item.
class RDItemCtrlBackImage : public RDWnd2DItemCtrl {
public:
    RDItemCtrlBackImage(std::string name, RDWndBaseCL* parent);

    void SetUseBack(bool use) { m_useBack = use; }
    bool DrawM(ICanvas* canvas) override;

private:
    void DrawDefaultImage(ICanvas* canvas);

    bool m_useBack = true;
};
