#include "QVGUI/Controls/RDWnd2DTreeCtrlItem.h"

#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Controls/DrawnParts.h"

#include <algorithm>

namespace {

constexpr std::string_view kImagePrefix = "#IMAGE";
constexpr RDColor kSelectedColor = 0xFFFFFF00;

constexpr int kLeftWithFoldImage = 2;
constexpr int kLeftWithoutFoldImage = -7;
constexpr int kTitleIndent = 30;
constexpr int kTitleHalfHeight = 10;
// From the title's left edge and the line's middle to the fold image's corner.
constexpr int kTopFoldImageWidth = 60;
constexpr int kDeeperFoldImageWidth = 35;
constexpr int kFoldImageRise = 35;

constexpr int kTagTitleImage = 1000;
constexpr int kTagTitle = 1001;
constexpr int kTagFoldImage = 3000;
constexpr int kTagContent = 4000;  // and one more for each further line in view

}  // namespace

RDWnd2DTreeCtrlItem::RDWnd2DTreeCtrlItem(int rightEdge, RDWnd2DTreeCtrlItem* parent)
    : m_pParent(parent), m_nRightEdge(rightEdge)
{}

RDWnd2DTreeCtrlItem::~RDWnd2DTreeCtrlItem()
{
    m_pNode->RemoveFromParent();
}

RDWnd2DTreeCtrlItem* RDWnd2DTreeCtrlItem::AddChild(std::unique_ptr<RDWnd2DTreeCtrlItem> child)
{
    child->m_pParent = this;
    return m_vChildren.emplace_back(std::move(child)).get();
}

RDWnd2DTreeCtrlItem* RDWnd2DTreeCtrlItem::GetChild(int index) const
{
    return index >= 0 && index < GetChildCount() ? m_vChildren[index].get() : nullptr;
}

RDWnd2DTreeCtrlItem* RDWnd2DTreeCtrlItem::FindItem(std::string_view id)
{
    RDWnd2DTreeCtrlItem* found = m_strID == id ? this : nullptr;
    for (auto child = m_vChildren.begin(); !found && child != m_vChildren.end(); ++child)
        found = (*child)->FindItem(id);
    return found;
}

RDWnd2DTreeCtrlItem* RDWnd2DTreeCtrlItem::FindSelectItem()
{
    RDWnd2DTreeCtrlItem* found = m_bSelected ? this : nullptr;
    for (auto child = m_vChildren.begin(); !found && child != m_vChildren.end(); ++child)
        found = (*child)->FindSelectItem();
    return found;
}

void RDWnd2DTreeCtrlItem::DelItem(std::string_view id)
{
    // A copy, since the caller may pass the id of an item that is about to go.
    const std::string wanted(id);
    for (auto child = m_vChildren.begin(); child != m_vChildren.end(); ++child) {
        (*child)->DelItem(wanted);
        if ((*child)->m_strID == wanted) {
            m_vChildren.erase(child);
            return;
        }
    }
}

void RDWnd2DTreeCtrlItem::AddContent(std::string text)
{
    m_vContent.push_back(std::move(text));
    m_bContentDirty = true;
}

void RDWnd2DTreeCtrlItem::SetAllStatus(int status)
{
    m_nStatus = status;
    for (const auto& child : m_vChildren)
        child->SetAllStatus(status);
}

bool RDWnd2DTreeCtrlItem::FoldItem(std::string_view id, int status)
{
    RDWnd2DTreeCtrlItem* item = FindItem(id);
    if (item)
        item->SetStatus(status);
    return item != nullptr;
}

void RDWnd2DTreeCtrlItem::SetRootChildBgID(int64_t topUnfolded, int64_t topFolded, int64_t deeperUnfolded,
                                           int64_t deeperFolded)
{
    m_topImages = {topFolded, topUnfolded};
    m_deeperImages = {deeperFolded, deeperUnfolded};
}

bool RDWnd2DTreeCtrlItem::IsImage(std::string_view text, int64_t& id)
{
    id = text.starts_with(kImagePrefix) ? StringHelper::stringToUint(text.substr(kImagePrefix.size())) : 0;
    return id != 0;
}

void RDWnd2DTreeCtrlItem::BeginPass()
{
    m_bSelected = false;
    HideParts(*m_pNode, kTagTitleImage);
    for (const auto& child : m_vChildren)
        child->BeginPass();
}

void RDWnd2DTreeCtrlItem::Draw(RDWnd2DTreeDrawData& pass)
{
    if (m_pNode->GetParent() != pass.holder)
        pass.holder->AddChild(m_pNode, 1);
    MakeContent(pass);
    MakeIsSelect(pass);
    if (m_bItemVisible && pass.IsInView())
        DrawTitle(pass);
    ++pass.lineIndex;

    if (m_nStatus == kFolded)
        return;
    if (m_bItemVisible)
        DrawContent(pass);
    for (const auto& child : m_vChildren)
        child->Draw(pass);
}

void RDWnd2DTreeCtrlItem::MakeContent(const RDWnd2DTreeDrawData& pass)
{
    const IRDFont* font = pass.canvas->GetCurFont();
    if (!font || !std::exchange(m_bContentDirty, false))
        return;
    for (std::string& rest : std::exchange(m_vContent, {})) {
        // Ends early in a control that is narrower than one character.
        for (std::string piece; !rest.empty(); m_vContent.push_back(piece)) {
            RDCutString(font, rest, pass.contentWidth, piece, rest);
            if (piece.empty())
                break;
        }
    }
}

void RDWnd2DTreeCtrlItem::MakeIsSelect(const RDWnd2DTreeDrawData& pass)
{
    const int y = pass.press.y - pass.GetLineTop();
    m_bSelected = pass.press.x > 0 && pass.press.x < pass.contentWidth && y > 0 && y < pass.lineHeight;
}

void RDWnd2DTreeCtrlItem::DrawTitle(const RDWnd2DTreeDrawData& pass)
{
    ICanvas* canvas = pass.canvas;
    const int left = m_bShowFoldImage ? kLeftWithFoldImage : kLeftWithoutFoldImage;
    const int middle = pass.GetLineTop() + pass.lineHeight / 2;
    const int top = middle - kTitleHalfHeight;
    if (int64_t image = 0; IsImage(m_strTitle, image)) {
        canvas->Draw(left, top, image, kTagTitleImage, GetNode());
        return;
    }
    const int titleX = left + kTitleIndent;
    canvas->TextOut(titleX, top, RDRect::FromEdges(left, top, m_nRightEdge, middle + kTitleHalfHeight), m_strTitle,
                    m_bSelected ? kSelectedColor : m_TextColor, kAlignTopLeft, GetNode(), kTagTitle);

    if (!m_bShowFoldImage)
        return;
    const bool topLevel = m_pParent && m_pParent->m_strID == kRootID;
    const FoldImages& images = topLevel ? m_topImages : m_deeperImages;
    if (const auto fold = LoadedTexture(canvas, m_nStatus == kFolded ? images.folded : images.unfolded)) {
        const int x = titleX - (topLevel ? kTopFoldImageWidth : kDeeperFoldImageWidth);
        SetPartZOrder(fold->Draw(x, middle - kFoldImageRise, kTagFoldImage, GetNode()), -1);
    }
}

void RDWnd2DTreeCtrlItem::DrawContent(RDWnd2DTreeDrawData& pass)
{
    int tag = kTagContent;
    for (const std::string& line : m_vContent) {
        if (pass.IsInView())
            pass.canvas->TextOut(0, pass.GetLineTop(), {}, line, m_TextColor, kAlignTopLeft, GetNode(), tag++);
        ++pass.lineIndex;
    }
}
