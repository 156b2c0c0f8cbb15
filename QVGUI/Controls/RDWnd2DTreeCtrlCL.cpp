#include "QVGUI/Controls/RDWnd2DTreeCtrlCL.h"

#include "Foundation/Core/DiskFile.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Core/GameGUIDataBridge.h"

#include <algorithm>

namespace {

using Item = RDWnd2DTreeCtrlItem;

constexpr int kIndentLevels = 7;
/// Room for a scroll bar on the right.
constexpr int kContentMargin = 17;
constexpr size_t kMaxFileLine = 1023;
constexpr int kMaxLinkPasses = 1000;

}  // namespace

RDWnd2DTreeCtrlCL::RDWnd2DTreeCtrlCL(std::string name, int x, int y, int width, int height, RDWndBaseCL* parent)
    : RDWnd2DBaseCL(std::move(name), parent)
{
    SetPosM(x, y);
    SetSizeM(width, height);
    MakeRoot();
}

void RDWnd2DTreeCtrlCL::MakeRoot()
{
    m_pRoot = std::make_unique<Item>(m_nWidth, nullptr);
    m_pRoot->m_strID = Item::kRootID;
}

void RDWnd2DTreeCtrlCL::SetRootIsVisible(bool visible)
{
    if (std::exchange(m_bRootVisible, visible) == visible || visible)
        return;
    SetTopLineIdx(m_nTopPos);
    if (!m_pRoot)
        return;
    m_pRoot->m_strTitle.clear();
    m_pRoot->SetItemIsShowReduceImage(false);
    m_pRoot->SetStatus(Item::kUnfolded);
    m_pRoot->SetEnableChangeStatus(false);
}

void RDWnd2DTreeCtrlCL::DelItem(std::string_view id)
{
    if (m_pRoot && m_pRoot->m_strID == id)
        m_pRoot.reset();
    else if (m_pRoot)
        m_pRoot->DelItem(id);
}

std::string RDWnd2DTreeCtrlCL::GetCurSelectItemID() const
{
    const Item* item = m_pRoot ? m_pRoot->FindSelectItem() : nullptr;
    return item ? item->m_strID : std::string();
}

bool RDWnd2DTreeCtrlCL::ReadFromFile(const std::string& path)
{
    MakeRoot();
    m_pRoot->m_strTitle = StringHelper::convertUTF8ToGBK(GameGUIDataBridge::GetInstance()->GetWording("帮助"), true);
    m_pRoot->SetStatus(Item::kUnfolded);
    ItemList items;
    if (!ReadItemLst(path, items))
        return false;
    LinkItems(std::move(items));
    return true;
}

bool RDWnd2DTreeCtrlCL::ReadItemLst(const std::string& path, ItemList& items) const
{
    const auto text = ReadDiskFile(path);
    if (!text)
        return false;
    Item* current = nullptr;
    for (std::string_view line : GbkSplit(*text, '\n')) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.starts_with('['))
            current = items.emplace_back(std::make_unique<Item>(m_nWidth, nullptr)).get();
        if (current)
            AddItemData(*current, GbkPrefix(line, kMaxFileLine));
    }
    return true;
}

void RDWnd2DTreeCtrlCL::AddItemData(Item& item, std::string_view line)
{
    if (line.starts_with('[')) {
        item.m_strID = line.substr(1, line.size() - 2);
        return;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals + 1 == line.size())
        return;
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    if (key == "type")
        item.m_strType = value;
    else if (key == "parent")
        item.m_strParentID = value;
    else if (key == "title")
        item.m_strTitle = value;
    else if (key == "content")
        item.AddContent(std::string(value));
}

/// An item may stand before its parent in the file, and then waits for a later pass. Orphans are dropped.
void RDWnd2DTreeCtrlCL::LinkItems(ItemList items)
{
    for (int pass = 0; pass < kMaxLinkPasses; ++pass) {
        for (auto& item : items) {
            if (Item* parent = item->m_strParentID.empty() ? GetRoot() : FindItem(item->m_strParentID))
                parent->AddChild(std::move(item));
        }
        if (std::erase(items, nullptr) == 0)
            return;
    }
}

void RDWnd2DTreeCtrlCL::SetLineHeight(int height)
{
    if (height >= 1)
        m_nLineHeight = height;
}

int RDWnd2DTreeCtrlCL::GetWidth() const
{
    return m_nWidth / kIndentLevels;
}

void RDWnd2DTreeCtrlCL::SetTopLineIdx(int index)
{
    m_nTopPos = std::max(index, GetFirstLine());
}

void RDWnd2DTreeCtrlCL::SetCurTopPos(int position, bool notify)
{
    const int before = m_nTopPos;
    const double halfPageFromEnd = m_nTotalLines - m_nHeight * 0.5 / m_nLineHeight;
    const int line = static_cast<int>(std::min<double>(position, halfPageFromEnd));
    SetTopLineIdx(GetFirstLine() + std::min(line, m_nTotalLines - GetLineNum()));
    if (notify && m_nTopPos != before)
        RaiseEventM(WndEvent::TreeTopChange);
}

void RDWnd2DTreeCtrlCL::DrawItem(ICanvas* canvas)
{
    if (!m_pRoot)
        return;
    RDWnd2DTreeDrawData pass{.canvas = canvas,
                             .holder = GetNode(),
                             .topPos = m_nTopPos,
                             .lineHeight = m_nLineHeight,
                             .visibleLines = GetLineNum(),
                             .contentWidth = m_nWidth - kContentMargin,
                             .press = m_ptPress};
    m_pRoot->BeginPass();
    m_pRoot->Draw(pass);
    const int total = pass.lineIndex - GetFirstLine();
    if (std::exchange(m_nTotalLines, total) != total)
        RaiseEventM(WndEvent::TreeTopChange);
}

bool RDWnd2DTreeCtrlCL::DrawM(ICanvas* canvas)
{
    DrawItem(canvas);
    return RDWnd2DBaseCL::DrawM(canvas);
}

int RDWnd2DTreeCtrlCL::LButtonDownM(int, RDPoint point, int)
{
    m_ptPress = point;
    // The pass finds the line under the press, and the release may come before the next frame.
    if (ICanvas* canvas = GetScreenCanvas())
        DrawItem(canvas);
    return 1;
}

int RDWnd2DTreeCtrlCL::LButtonUpM(int, RDPoint point, int)
{
    Item* item = m_pRoot ? m_pRoot->FindSelectItem() : nullptr;
    if (item && item->GetItemIsVisiable() && item->GetEnableChangeStatus()) {
        item->SetStatus(item->GetStatus() == Item::kFolded ? Item::kUnfolded : Item::kFolded);
        RaiseEventM(WndEvent::TreeClick, EventDataD(this, 0, point.x, point.y));
    }
    return 1;
}
