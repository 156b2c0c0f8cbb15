// The list of the local player's buffs: picture, name, time left and description, a row for each.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class MobileBuffPanel : public GameWnd {
public:
    MobileBuffPanel(const std::string& name, RDWndBaseCL* parent);

    void UpDatedataM() override;

private:
    void Refresh() const;

    uint32_t m_refreshTick = 0;
};
