// Shows the latest loudspeaker message across the top of the screen for a few seconds: as rich text or, if its script
// asks for that, as drawn lines with a flash.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

#include <optional>

class SpeakerWindow : public GameWnd {
public:
    SpeakerWindow(const std::string& name, RDWndBaseCL* parent);

    /// GBK.
    void OnRecv_CSSysMsgNtf(std::string_view sender, std::string_view content);

    void UpDatedataM() override;
    bool DrawM(ICanvas* canvas) override;
    bool PtInWindowM(int, int) override { return false; }

private:
    enum UserValue : int { kFirstLineY, kLineWidth, kPresentation, kDisplayTime };

    void ShowAsRichText(std::string_view sender, std::string_view content);
    void DrawLines(ICanvas* canvas);
    void DrawFlash(ICanvas* canvas);

    std::optional<uint32_t> m_shownSince;
    std::optional<uint32_t> m_flashSince;
    std::string m_drawnText;
};
