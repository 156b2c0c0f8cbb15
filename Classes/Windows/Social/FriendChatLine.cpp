/*
 * Writes friend chat lines into a rich edit and keeps the edit and its scroll bar in step.
 * LinkFriendChatScrollBar has to run before any scrolling, because ScrollFriendChatToEnd passes
 * just the edit and relies on the bar being found through the stored id.
 */
#include "Classes/Windows/Social/FriendChatLine.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/PlayerNameText.h"
#include "Classes/Windows/Social/ChatLineWriter.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/Core/WndHandle.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include <algorithm>

namespace {

constexpr RDColor kOwnHeaderColor = 0xFF3BBBF0;
constexpr RDColor kPartnerHeaderColor = 0xFFFF9C00;
constexpr RDColor kMessageColor = 0xFFFFFFFF;
constexpr int kScrollRange = 100;

}  // namespace

void WriteFriendChatLine(RDWnd2DRichEditCL& edit, std::string_view sender, const std::string& time,
                         std::string_view message)
{
    const bool own = sender == Tools::GetPlayerSelfName();
    ChatLineWriter writer(edit, own ? kOwnHeaderColor : kPartnerHeaderColor);
    writer.Markup(PlainPlayerName(sender) + " " + time);
    writer.EndLine();
    // The filter rewrites its text in place, so it works on a copy of the view.
    std::string words(message);
    Tools::RichEditLinkFilter(words, Tools::kCodeItemLink, Tools::kAllCodes);
    writer.SetTextColor(kMessageColor);
    writer.Markup(words);
    writer.EndLine();
}

void ScrollFriendChatToEnd(RDWnd2DRichEditCL& edit)
{
    // Text 500 high in an edit of 200 starts at 300; text of 150 would give -50, so it starts at
    // 0.
    edit.SetTopPos(std::max(edit.GetAllItemHeight() - edit.GetHeight(), 0));
    Tools::SetRichEditScrollBarPos(&edit, nullptr, true);
}

void LinkFriendChatScrollBar(RDWnd2DRichEditCL* edit, RDWnd2DScrollBarVCL* bar)
{
    if (!edit || !bar)
        return;
    edit->SetWndParam(static_cast<uint32_t>(WndHandle<RDWnd2DScrollBarVCL>(bar).Id()));
    bar->SetWndParam(static_cast<uint32_t>(WndHandle<RDWnd2DRichEditCL>(edit).Id()));
    bar->SetRangeM(0, kScrollRange);
}
