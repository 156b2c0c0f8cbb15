#pragma once

#include "QVGUI/RichText/RichEditRenderItem.h"

/// A picture, or a chat face, within a line of text.
class ImageItem : public RichEditRenderItem {
public:
    /// The offset moves the drawing only, not the item's place in the line.
    ImageItem(const RDWnd2DRichEditCL& owner, uint32_t imageId, float scale, RDPoint offset)
        : RichEditRenderItem(owner), m_imageId(imageId), m_scale(scale), m_offset(offset)
    {}

    void Render(ICanvas* canvas) override;
    RichItemType GetType() const override { return kRichImage; }
    std::string GetStr() const override { return {}; }
    uint32_t GetImageID() const { return m_imageId; }

private:
    void DrawSelection(ICanvas* canvas, RDPoint at);

    uint32_t m_imageId;
    float m_scale;
    RDPoint m_offset;
};
