#pragma once

#include "QVGUI/Core/WndHandle.h"
#include "QVGUI/RichText/RichEditRenderItem.h"

/// Keeps a child window of the control at a place in the text, and closes it when the item goes.
class EmbeddedWindowItem : public RichEditRenderItem {
public:
    using RichEditRenderItem::RichEditRenderItem;
    ~EmbeddedWindowItem() override;

    void Render(ICanvas* canvas) override;
    std::string GetStr() const override { return {}; }

    void SetWindow(RDWnd2DBaseCL* window);
    /// Null once it is closed.
    RDWnd2DBaseCL* GetWindow() const;

private:
    WndHandle<RDWnd2DBaseCL> m_window;
};

/// A row of the chat. Its height, which the caller sets, counts for its line.
class ChatLineItem final : public EmbeddedWindowItem {
public:
    using EmbeddedWindowItem::EmbeddedWindowItem;
    RichItemType GetType() const override { return kRichChatLine; }
};

/// An image window, which never makes its line taller.
class RDWnd2DImageItem final : public EmbeddedWindowItem {
public:
    using EmbeddedWindowItem::EmbeddedWindowItem;
    RichItemType GetType() const override { return kRichImageWindow; }
};
