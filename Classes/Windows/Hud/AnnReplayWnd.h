// The small animated button that plays the last announcement again, shown once the queue has run empty.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class AnnReplayWnd final : public GameWnd {
public:
    static constexpr char kName[] = "AnnReplayWnd";

    AnnReplayWnd(const std::string& name, RDWndBaseCL* parent);

    static int GetWindowWidth() { return s_width; }
    static int GetWindowHeight() { return s_height; }

    void SetImageID(uint32_t imageId) override;
    int OnVisibleM(bool visible) override;
    bool DrawM(ICanvas* canvas) override;

private:
    void AnnReplayBtn_OnLButtonUp();

    static inline int s_width = 0;
    static inline int s_height = 0;

    uint32_t m_image = 0;
};
