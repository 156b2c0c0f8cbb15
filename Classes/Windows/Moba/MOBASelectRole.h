// The role choice of the MOBA mode, built wholly by its script.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

class MOBASelectRole : public RDWnd2DBaseCL {
public:
    explicit MOBASelectRole(const std::string& name);
};
