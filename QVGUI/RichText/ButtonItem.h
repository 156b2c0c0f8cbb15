#pragma once

#include "QVGUI/RichText/RichEditRenderItem.h"

#include <functional>

/// A picture with a caption that can be pressed, and further pictures and texts that lie on it.
class ButtonItem : public RichEditRenderItem {
public:
    using Callback = std::function<void(ButtonItem*)>;

    struct Look {
        std::string text;
        RDColor textColor;
        RDPoint textOffset;
        int64_t imageId = 0;  // the next id is the pressed picture
        RDPoint imageOffset;
        RDSize size;
    };

    /// The callback runs in the first draw after a press, and may clear the control.
    ButtonItem(const RDWnd2DRichEditCL& owner, Look look, Callback onClick = nullptr);

    void Render(ICanvas* canvas) override;
    RichItemType GetType() const override { return kRichButton; }
    std::string GetStr() const override { return m_look.text; }
    RDRect GetHitRect() const override;

    int GetButtonWidth() const { return m_look.size.width; }
    int GetButtonHeight() const { return m_look.size.height; }
    int64_t GetImageID() const { return 0; }

    // Ten of each are kept; one more pushes out the oldest. Positions are relative to the item.
    void AddEXImage(int64_t imageId, int x, int y, int passThroughType);
    void AddEXText(std::string text, int x, int y, int zOrder, RDColor color);

private:
    struct ExtraImage {
        int64_t imageId;
        RDPoint position;
        int passThroughType;  // only kept: touches go to windows, never to nodes
    };
    struct ExtraText {
        std::string text;
        RDPoint position;
        int zOrder;
        RDColor color;
    };

    void DrawFace(ICanvas* canvas, RDPoint at);
    void DrawExtras(ICanvas* canvas, RDPoint at);

    Look m_look;
    Callback m_onClick;
    std::vector<ExtraImage> m_extraImages;
    std::vector<ExtraText> m_extraTexts;
};
