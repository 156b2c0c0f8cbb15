// The "itemctrl" of forms: an item cell that shows a back and a default picture while it is empty.
#pragma once

#include "Classes/Windows/Item/RDItemCtrlCL.h"

class RDItemCtrlBackImage : public RDItemCtrlCL {
public:
    RDItemCtrlBackImage(std::string name, RDWndBaseCL* parent);

    void SetUseBack(bool use) { m_useBack = use; }
    bool DrawM(ICanvas* canvas) override;

private:
    void DrawDefaultImage(ICanvas* canvas);

    bool m_useBack = true;
};
