// The sale log of the player's stall: every line of GameStallLog, the newest at the bottom, appended as sales come in.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class StallLog : public GameWnd {
public:
    static constexpr char kName[] = "StallLog";
    static constexpr int kRefreshMs = 100;

    StallLog(const std::string& name, RDWndBaseCL* parent);

    /// Appends what came since the last call.
    void ShowNewLines();

    void CloseM() override;
    bool PtInWindowM(int, int) override { return false; }

private:
    int m_nShown = 0;
};
