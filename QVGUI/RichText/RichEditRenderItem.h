#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "Platform/Engine/Node.h"
#include "QVGUI/RichText/RichEditScripData.h"

#include <variant>

class ICanvas;
class RDWnd2DRichEditCL;

/// What a click on an item does: its data type.
enum RichLinkKind : uint32_t {
    kLinkNone = 0,
    kLinkPosition = 1,
    kLinkItem = 2,
    kLinkUI = 3,
    kLinkNpc = 4,
    kLinkClose = 5,
    kLinkStruckOut = 6,  // only drawn
};

/// The classes of items. As an item type, a text is plain, a link or an alternate link.
enum RichItemType : int {
    kRichText = 0,
    kRichLinkText = 1,
    kRichAlternateLinkText = 2,
    kRichImage = 3,
    kRichButton = 5,
    kRichBubble = 6,
    kRichChatLine = 7,
    kRichImageWindow = 8,
};

/// What an item carries for whoever handles its click: a number of the caller's, or a parsed link.
using RichItemParam = std::variant<intptr_t, RichEditScripData>;

/// One piece of a rich edit's content. The control makes, places and owns it; it draws itself under its own node.
class RichEditRenderItem {
public:
    explicit RichEditRenderItem(const RDWnd2DRichEditCL& owner);
    virtual ~RichEditRenderItem();
    RichEditRenderItem(const RichEditRenderItem&) = delete;
    RichEditRenderItem& operator=(const RichEditRenderItem&) = delete;

    virtual void Render(ICanvas* canvas) = 0;
    virtual RichItemType GetType() const = 0;
    /// GBK; empty for an item without text.
    virtual std::string GetStr() const = 0;
    virtual int GetItemType() const { return m_itemType; }

    // In content coordinates.
    int GetPosX() const { return m_x; }
    int GetPosY() const;
    int GetLineTop() const;
    int GetLine() const;
    void SetWidth(int width) { m_width = width; }
    int GetWidth() const { return m_width; }
    void SetHeight(int height) { m_height = height; }
    int GetHeight() const { return m_height; }
    /// The area that takes a touch.
    virtual RDRect GetHitRect() const { return RDRect::FromSize(m_x, GetPosY(), m_width, m_height); }

    void SetBSelect(bool selectable) { m_selectable = selectable; }
    bool GetBSelect() const { return m_selectable; }
    void SetCurSelect(bool selected) { m_selected = selected; }
    bool GetCurSelect() const { return m_selected; }
    /// Only a clickable item takes it, and becomes selectable by that.
    void SetCurClickSelect(bool clicked);
    bool GetCurClickSelect() const { return m_clickSelected; }

    /// The pieces of one wrapped text share their id.
    void SetID(int id) { m_id = id; }
    int GetID() const { return m_id; }
    uint32_t GetDataType() const { return m_dataType; }
    /// The caller's number; 0 for an item that carries a link.
    intptr_t GetParam() const;
    /// Null unless the item carries a link.
    RichEditScripData* GetScripData() { return std::get_if<RichEditScripData>(&m_param); }
    Engine::Node* GetNode() const { return m_node.Get(); }

protected:
    /// Selects the item's font on the canvas, and puts back the font and the text glow when it ends.
    class FontScope {
    public:
        FontScope(ICanvas* canvas, const std::string& fontName);
        ~FontScope();
        FontScope(const FontScope&) = delete;
        FontScope& operator=(const FontScope&) = delete;

    private:
        ICanvas* m_canvas;
        std::string m_previousFont;
        bool m_previousGlow;
    };

    /// The top left corner, moved by the canvas offset.
    RDPoint GetDrawPos(const ICanvas* canvas) const;
    /// Drawing is retained, so a part that is no longer drawn would stay.
    void HidePart(int slot);

    std::string m_fontName;
    bool m_clickable = false;
    bool m_selectable = false;
    bool m_selected = false;
    bool m_clickSelected = false;
    int m_width = 0;
    int m_height = 0;
    int m_id = 0;
    int m_itemType = kRichText;
    uint32_t m_dataType = kLinkNone;

private:
    friend class RDWnd2DRichEditCL;

    void Place(RDPoint position, int line);
    void SetPosY(int y);

    const RDWnd2DRichEditCL& m_owner;
    int m_x = 0;
    // These count the lines that the owner has trimmed too, so that trimming need not touch the other items.
    int64_t m_y = 0;
    int64_t m_lineTop = 0;
    int64_t m_line = 0;
    RichItemParam m_param;
    Engine::RefPtr<Engine::Node> m_node = Engine::MakeRef<Engine::Node>();
};
