#pragma once

#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

/// A label: a read-only rich edit whose whole content is replaced at once.
class RDWnd2DStaticCL : public RDWnd2DRichEditCL {
public:
    RDWnd2DStaticCL(std::string name, RDWndBaseCL* parent, std::string_view text, RDColor color, int x, int y,
                    int width, int height);

    /// Markup, in UTF-8 or GBK.
    void SetText(std::string_view text);

    bool IsShowCursor() override { return false; }
    void UpdataByProperty(const UIWndProperty& record) override;
};
