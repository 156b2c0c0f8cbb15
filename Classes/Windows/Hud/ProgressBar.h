// The bar that the server starts for a timed action of the local player. It stays full until it is closed.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class ProgressBar : public GameWnd {
public:
    explicit ProgressBar(const std::string& name);

    void StartProgess(uint32_t durationMs);
    /// UTF-8 or GBK.
    void SetProgegressText(const std::string& text) { SetChildText("ProgressText", text); }

    void UpDatedataM() override;

private:
    uint32_t m_nStartTick = 0;
    uint32_t m_nDuration = 0;
    float m_fRate = 0;
};
