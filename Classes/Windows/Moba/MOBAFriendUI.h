// The lobby's friend and black lists, drawn by its script.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

class MOBAFriendUI : public RDWnd2DBaseCL {
public:
    explicit MOBAFriendUI(const std::string& name);
};
