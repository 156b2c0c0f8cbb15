// The loading window of the MOBA mode, drawn by its script over the loading screen.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

class MOBALoadingUI : public RDWnd2DBaseCL {
public:
    explicit MOBALoadingUI(const std::string& name);
};
