// The small panel of the main interface that shows the network's delay, and a button with which the player lets
// missing pictures download, or stops them, when not on Wi-Fi.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class DownLoadWnd : public GameWnd {
public:
    DownLoadWnd(const std::string& name, RDWndBaseCL* parent);

    void UpDatedataM() override;

    static bool isWifiConnected();

private:
    enum UserValue : int { kIdleImageValue = 0, kAnimatedImageValue = 1, kFrameCountValue = 2 };

    void ClickDownloadBtn();
    void DownLoadOKCancel(bool allow);
    void ShowIdleImage() const;

    uint32_t m_idleImage = 1853730028;
    uint32_t m_animatedImage = 1853790030;
    int m_frameCount = 3;
};
