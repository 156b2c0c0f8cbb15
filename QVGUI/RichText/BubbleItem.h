#pragma once

#include "QVGUI/RichText/RichEditRenderItem.h"

/// A speech bubble with the icon of a voice message and a short text.
class BubbleItem : public RichEditRenderItem {
public:
    struct Look {
        std::string text;
        RDColor textColor;
        RDPoint textOffset;
        int64_t imageSet = 0;  // the middle piece; the caps and tails have the ids around it
        int width = 0;
    };

    BubbleItem(const RDWnd2DRichEditCL& owner, Look look, std::string voiceParam);

    void Render(ICanvas* canvas) override;
    RichItemType GetType() const override { return kRichBubble; }
    std::string GetStr() const override { return m_look.text; }

    const std::string& GetVoiceParam() const { return m_voiceParam; }
    void PlayAnim(bool play);
    /// Puts the tail on the right.
    void SetRight(bool right) { m_right = right; }

private:
    static constexpr int kFirstIconStep = -3;

    void DrawStretched(ICanvas* canvas, RDPoint at, float stretch);
    void DrawIcon(ICanvas* canvas, RDPoint at);

    Look m_look;
    std::string m_voiceParam;
    bool m_right = false;
    bool m_playing = false;
    uint32_t m_stepTick = 0;
    int m_iconStep = kFirstIconStep;
};
