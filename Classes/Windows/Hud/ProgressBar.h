// The bar that the server starts for a timed action of the local player. It stays full until it is closed.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class ProgressBar : public GameWnd {
public:
    explicit ProgressBar(const std::string& name);

    void StartProgess(uint32_t durationMs);
    /// GBK, as the server's notice brings it.
    void SetProgegressText(std::string_view gbk) { SetChildGbk("ProgressText", gbk); }

    void UpDatedataM() override;

private:
    uint32_t m_nStartTick = 0;
    uint32_t m_nDuration = 0;
    float m_fRate = 0;
};
