/*
 * Keeps the position, state and scene node of one piece of content. Place and SetPosY add what the
 * owner has trimmed so far, and the getters subtract the current amount, so items move up by
 * themselves when the owner trims. Subclasses draw at GetDrawPos, inside a FontScope that restores
 * the canvas.
 */
#include "QVGUI/RichText/RichEditRenderItem.h"

#include "Foundation/Drawing/ICanvas.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

RichEditRenderItem::RichEditRenderItem(const RDWnd2DRichEditCL& owner) : m_fontName(owner.m_fontName), m_owner(owner) {}

RichEditRenderItem::~RichEditRenderItem()
{
    // The parent must be fetched before the node leaves it. A group node goes along with its last
    // child.
    Engine::Node* group = m_node->GetParent();
    m_node->RemoveFromParent();
    if (group && group->GetChildren().empty())
        group->RemoveFromParent();
}

int RichEditRenderItem::GetPosY() const
{
    // An item stored at 500 is at 380 once 120 pixels have been trimmed.
    return static_cast<int>(m_y - m_owner.m_trimmedHeight);
}

int RichEditRenderItem::GetLineTop() const
{
    return static_cast<int>(m_lineTop - m_owner.m_trimmedHeight);
}

int RichEditRenderItem::GetLine() const
{
    return static_cast<int>(m_line - m_owner.m_trimmedLines);
}

void RichEditRenderItem::Place(RDPoint position, int line)
{
    m_x = position.x;
    SetPosY(position.y);
    m_lineTop = m_y;
    m_line = line + m_owner.m_trimmedLines;
}

void RichEditRenderItem::SetPosY(int y)
{
    m_y = y + m_owner.m_trimmedHeight;
}

void RichEditRenderItem::SetCurClickSelect(bool clicked)
{
    m_clickSelected = clicked && m_clickable;
    // Ending the click does not take this back; the item stays selectable until SetBSelect changes
    // it.
    if (m_clickSelected)
        m_selectable = true;
}

intptr_t RichEditRenderItem::GetParam() const
{
    const intptr_t* number = std::get_if<intptr_t>(&m_param);
    return number ? *number : 0;
}

RDPoint RichEditRenderItem::GetDrawPos(const ICanvas* canvas) const
{
    RDPoint offset;
    canvas->GetOffset(offset.x, offset.y);
    return offset + RDPoint{m_x, GetPosY()};
}

void RichEditRenderItem::HidePart(int slot)
{
    if (Engine::Node* part = m_node->GetChildByTag(slot))
        part->SetVisible(false);
}

RichEditRenderItem::FontScope::FontScope(ICanvas* canvas, const std::string& fontName)
    : m_canvas(canvas), m_previousFont(canvas->GetCurFontName()), m_previousGlow(canvas->GetUseTextGrow())
{
    if (fontName != m_previousFont)
        canvas->SetCurFont(fontName);
}

RichEditRenderItem::FontScope::~FontScope()
{
    if (m_canvas->GetCurFontName() != m_previousFont)
        m_canvas->SetCurFont(m_previousFont);
    if (m_canvas->GetUseTextGrow() != m_previousGlow)
        m_canvas->SetUseTextGrow(m_previousGlow);
    m_canvas->Flush();
}
