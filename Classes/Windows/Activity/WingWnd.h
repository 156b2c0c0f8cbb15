// The wing panel's window. It holds nothing of its own: scripts fill it.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

class WingWnd final : public RDWnd2DBaseCL {
public:
    explicit WingWnd(std::string name) : RDWnd2DBaseCL(std::move(name), nullptr) {}
};
