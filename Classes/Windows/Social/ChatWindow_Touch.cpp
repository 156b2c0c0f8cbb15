// Touches on the chat window's lines.
#include "Classes/Windows/Social/ChatWindow.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Social/ChatWindowMenu.h"
#include "Foundation/Core/TickCount.h"
#include "QVGUI/RichText/EmbeddedWindowItem.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr uint32_t kTipRequestMs = 500;

/// The name in a sender's link, without its level; empty for any other item.
std::string LinkedPlayer(const RichEditRenderItem* item)
{
    // The item's parameter holds the kind of line, and these two kinds mark a sender's name.
    if (!item || (item->GetParam() != kLineOwn && item->GetParam() != kLineOther))
        return {};
    const std::string text = item->GetStr();
    // "Moon(35)" gives "Moon"; without a bracket the whole text stays.
    return text.substr(0, text.find('('));
}

}  // namespace

void ChatWindow::RichEdit_OnLButtonUp(const EventDataD& event)
{
    // A sender's name comes first: touching it starts a private chat and nothing else is tried.
    if (const std::string player = LinkedPlayer(GetContent()->GetSelectItem()); !player.empty()) {
        StartPrivateChat(player);
        return;
    }
    if (m_bubbleMode) {
        // In bubble mode the links sit in a row's own box, so the row under the touch is chosen
        // and handled before the content itself.
        SelectInChatLine({event.m_nX, event.m_nY});
        if (RDWnd2DRichEditCL* row = GetSelectedChatLine())
            GUIPublicApi::GetInstance()->OnRichEditDown(row, this);
    }
    GUIPublicApi::GetInstance()->OnRichEditDown(GetContent(), this);
}

/// The rows take no touches themselves, so that a drag scrolls the content.
void ChatWindow::SelectInChatLine(RDPoint point)
{
    const RDWnd2DRichEditCL& content = *GetContent();
    // From the view into the scrolled content: y 40 with the content's top at 300 is 340 among the
    // rows.
    point.y += content.GetTopPos();
    // Reset before the search, so a touch between the rows does not leave the former row selected.
    m_selectedLine.Reset();
    for (const auto& item : content.GetRenderItemList()) {
        const auto* row = dynamic_cast<const ChatLineItem*>(item.get());
        if (!row || !row->GetHitRect().Contains(point.x, point.y))
            continue;
        if (auto* box = dynamic_cast<RDWnd2DRichEditCL*>(row->GetWindow())) {
            m_selectedLine = WndHandle<RDWnd2DRichEditCL>(box);
            // The row is given a press at the point counted from its own corner, so that it can
            // select the item under it.
            box->LButtonDownM(0, point - RDPoint{row->GetPosX(), row->GetPosY()}, 0);
        }
        return;
    }
}

RDWnd2DRichEditCL* ChatWindow::GetSelectedChatLine() const
{
    return m_selectedLine.GetLive();
}

void ChatWindow::RichEdit_OnRButtonUp()
{
    ShowNameMenu(GetContent()->GetSelectItem());
}

// Opens for other players' names alone. The name must be stored before the popup is shown, because
// a menu without one ignores clicks.
void ChatWindow::ShowNameMenu(const RichEditRenderItem* item)
{
    ChatWindowMenu* menu = m_menu.Get();
    if (!menu || !item || item->GetParam() != kLineOther)
        return;
    const std::string player = LinkedPlayer(item);
    if (player.empty() || player == Tools::GetPlayerSelfName())
        return;
    menu->SetPlayerName(player);
    menu->ShowPopupMenu(true);
}

void ChatWindow::RichEdit_OnMouseMove(const EventDataD& event)
{
    const RDPoint pointer{event.m_nX, event.m_nY};
    // Stores the new point and compares the old one with it. An event without movement ends here,
    // so the hovered item and its hint stay.
    if (std::exchange(m_lastPointer, pointer) == pointer)
        return;
    m_hoveredItem = 0;
    RichEditRenderItem* item = GetContent()->GetSelectItem();
    const RichEditScripData* link = item && item->GetDataType() == kLinkItem ? item->GetScripData() : nullptr;
    if (!link)
        return;

    // A missing number becomes 0, and a link needs both to lead to an item.
    const uint64_t owner = link->Number<uint64_t>("OWERGUID").value_or(0);
    const uint64_t guid = link->Number<uint64_t>("ITEMGUID").value_or(0);
    if (owner == 0 || guid == 0)
        return;
    if (GameItemData::GetInstance()->GetItemInfoByID(guid)) {
        // A known item gets its hint at once. For an unknown one the tip is asked for, with more
        // than 500 ms between two requests however much the pointer moves, and m_hoveredItem stays
        // 0 meanwhile.
        OnItemLinkTipEvent(guid);
    } else if (RDGetTickCount() - m_lastTipRequestTick > kTipRequestMs) {
        GameItemData::AskForItemTip(owner, guid);
        m_lastTipRequestTick = RDGetTickCount();
    }
}

// An id of 0 means that no item is hovered and also clears the hint.
void ChatWindow::OnItemLinkTipEvent(uint64_t itemId)
{
    m_hoveredItem = itemId;
    if (itemId == 0)
        ClearHint();
}

void ChatWindow::RenderHintM(ICanvas* canvas)
{
    // Outside an item link no hint is drawn, even if an earlier one is still set.
    if (m_hoveredItem != 0)
        ChatLinesWnd::RenderHintM(canvas);
}

void ChatWindow::RichEdit_OnLButtonDbClick()
{
    if (const std::string& text = GetContent()->GetDbClickString(); !text.empty()) {
        // The double-clicked text replaces the whole line and gets the current channel's mark in
        // front, so it is sent to that channel.
        SetInputText(GetChannelMarkString(m_channel) + text);
        InputEditSetFocus(true);
    }
}
