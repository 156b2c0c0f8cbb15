// A modal box that says what the game is waiting for. Its owner closes it.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class ProgressBarBox : public GameWnd {
public:
    ProgressBarBox(const std::string& name, RDWndBaseCL* parent);

    /// Appends UTF-8 markup.
    void SetBarText(const std::string& text);

    // The box only keeps the time of the wait; it draws no bar.
    void StartProgress();
    void SetProgressTime(int milliseconds) { m_nProgressTime = milliseconds; }

private:
    int m_nProgressTime = 0;
    uint32_t m_nStartTick = 0;
};
