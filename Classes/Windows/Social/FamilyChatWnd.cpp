/*
 * Appends lines of family chat to a rich edit that the player cannot type in, and scrolls to the
 * newest one. AddFamilyChatContent does the writing; a timer repaints the text while the page is
 * visible, and changes of position are passed on to the scroll bar helper.
 */
#include "Classes/Windows/Social/FamilyChatWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CChatRecord.h"
#include "Classes/DataMgr/PlayerNameText.h"
#include "Classes/Windows/Social/ChatLineWriter.h"
#include "Classes/Windows/Social/FriendChatLine.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr char kContent[] = "ChatContentRE";
constexpr RDColor kMemberColor = 0xFF00FF00;
constexpr RDColor kNewsColor = 0xFFFFFF00;
constexpr int kRedrawTimer = 1;
constexpr int kRedrawMs = 100;

}  // namespace

FamilyChatWnd::FamilyChatWnd(const std::string& name, RDWnd2DBaseCL* parent) : GameWnd(name, parent)
{
    Build("FamilyChat");
    if (auto* content = Child<RDWnd2DRichEditCL>(kContent)) {
        content->AddFlagsM(kWndClipChildren);
        content->SetEditEnable(false);
    }
    Bind(kContent, WndEvent::RichEditPosChange, &FamilyChatWnd::RichEdit_OnPosChange);
    // The handler repaints up to ten times a second, but does nothing while the page is hidden.
    AddTimer(kRedrawTimer, kRedrawMs, [this](int id) { OnTimer(id); });
}

void FamilyChatWnd::AddFamilyChatContent(const CChatRecord& record)
{
    auto* content = Child<RDWnd2DRichEditCL>(kContent);
    if (!content)
        return;
    const std::string_view sender = SenderName(record.sender);
    {
        // The inner block destroys the writer before the content is scrolled, so keep the
        // scrolling outside it. An empty sender selects the news colour, and the text is then
        // written without a name and with its markup whole.
        ChatLineWriter writer(*content, sender.empty() ? kNewsColor : kMemberColor);
        if (sender.empty()) {
            writer.Markup(record.text);
        } else {
            writer.Markup("[" + PlainPlayerName(sender) + "]");
            // A member's words keep only their item links.
            std::string words = record.text;
            // The filter changes its argument, so it works on a copy and the record keeps its full
            // text.
            Tools::RichEditLinkFilter(words, Tools::kCodeItemLink, Tools::kAllCodes);
            writer.Markup(words);
        }
        writer.EndLine();
    }
    ScrollFriendChatToEnd(*content);
}

void FamilyChatWnd::OnTimer(int)
{
    if (!GetVisibleM())
        return;
    if (RDWnd2DBaseCL* content = Child(kContent))
        content->Invalidate();
}

void FamilyChatWnd::RichEdit_OnPosChange()
{
    Tools::SetRichEditScrollBarPos(Child<RDWnd2DRichEditCL>(kContent), nullptr, false);
}
