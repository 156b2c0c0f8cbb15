/*
 * Draws a picture with a caption, and the extra pictures and texts on it, as one item of a rich
 * edit. A press only leaves the item selected; the next Render takes that mark, draws the face and
 * then the extras, and runs the callback at the end. Each part has a slot number of its own under
 * the item's node.
 */
#include "QVGUI/RichText/ButtonItem.h"

#include "Foundation/Drawing/ICanvas.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr int kSlotImage = 100;
constexpr int kSlotSelectableText = 104;
constexpr int kSlotText = 105;
constexpr int kSlotExtraImages = 150;
constexpr int kSlotExtraTexts = 160;
// The extra images use slots 150 to 159 and the extra texts begin at 160, so a larger limit would
// let the two ranges collide.
constexpr size_t kMaxExtras = 10;
constexpr int kBehindText = -1;

template <class Extra>
void Append(std::vector<Extra>& extras, Extra extra)
{
    extras.push_back(std::move(extra));
    // An eleventh entry drops the first, and the others each move down one slot at the next draw.
    if (extras.size() > kMaxExtras)
        extras.erase(extras.begin());
}

}  // namespace

ButtonItem::ButtonItem(const RDWnd2DRichEditCL& owner, Look look, Callback onClick)
    : RichEditRenderItem(owner), m_look(std::move(look)), m_onClick(std::move(onClick))
{}

RDRect ButtonItem::GetHitRect() const
{
    // The larger extent wins on each axis: an item laid out 40 wide with a look 60 wide can be hit
    // across 60.
    return RDRect::FromSize(GetPosX(), GetPosY(), std::max(m_width, m_look.size.width),
                            std::max(m_height, m_look.size.height));
}

void ButtonItem::AddEXImage(int64_t imageId, int x, int y, int passThroughType)
{
    Append(m_extraImages, {imageId, {x, y}, passThroughType});
}

void ButtonItem::AddEXText(std::string text, int x, int y, int zOrder, RDColor color)
{
    Append(m_extraTexts, {std::move(text), {x, y}, zOrder, color});
}

void ButtonItem::Render(ICanvas* canvas)
{
    // A clickable item never fires here and keeps its selection. The others lose it before
    // drawing, so one press fires once.
    const bool fires = m_selectable && m_selected && !m_clickable;
    if (fires)
        m_selected = false;
    {
        // The enclosing block ends this scope before the callback can delete the item.
        const FontScope font(canvas, m_fontName);
        DrawFace(canvas, GetDrawPos(canvas));
        DrawExtras(canvas, GetDrawPos(canvas));
    }
    RDGetUIManager()->SetMouseOnLinkItem(m_selectable);

    // Last, and through a copy: the callback may delete this item.
    if (fires && m_onClick) {
        const Callback onClick = m_onClick;
        onClick(this);
    }
}

void ButtonItem::DrawFace(ICanvas* canvas, RDPoint at)
{
    const bool pressed = m_selectable && m_selected;
    // Image 500 becomes 501 while pressed, but 0 stays 0 so that a button without a picture does
    // not ask for image 1.
    const int64_t imageId = m_look.imageId + (pressed && m_look.imageId != 0 ? 1 : 0);
    const RDPoint imageAt = at + m_look.imageOffset;
    if (Engine::Node* image = canvas->Draw(imageAt.x, imageAt.y, imageId, kSlotImage, GetNode()))
        image->SetZOrder(kBehindText);

    const RDPoint textAt = at + m_look.textOffset;
    // The caption's slot depends on m_selectable, so the slot of the other state is hidden in case
    // it was drawn earlier.
    HidePart(m_selectable ? kSlotText : kSlotSelectableText);
    canvas->TextOut(textAt.x, textAt.y, m_look.text, m_look.textColor, GetNode(),
                    m_selectable ? kSlotSelectableText : kSlotText);
}

void ButtonItem::DrawExtras(ICanvas* canvas, RDPoint at)
{
    int slot = kSlotExtraImages;
    for (const ExtraImage& extra : m_extraImages) {
        const RDPoint position = at + extra.position;
        canvas->Draw(position.x, position.y, extra.imageId, slot++, GetNode());
    }
    slot = kSlotExtraTexts;
    for (const ExtraText& extra : m_extraTexts) {
        const RDPoint position = at + extra.position;
        if (Engine::Node* label = canvas->TextOut(position.x, position.y, extra.text, extra.color, GetNode(), slot++))
            label->SetZOrder(extra.zOrder);
    }
}
