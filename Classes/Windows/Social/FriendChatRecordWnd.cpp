/*
 * Shows the stored conversation of the chat window that is its parent, from which it takes the
 * partner's name. The text is rebuilt from the record store on construction and whenever the pane
 * is shown; lines that arrive in between are not picked up by the code here. Two handlers keep the
 * text and its scroll bar in step.
 */
#include "Classes/Windows/Social/FriendChatRecordWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFriendChatRecordMgr.h"
#include "Classes/Windows/Social/FriendChatLine.h"
#include "Classes/Windows/Social/FriendChatWnd.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr char kContent[] = "FriendChatRecordRE";
constexpr char kScrollBar[] = "FriendChatRecordScroll";

}  // namespace

FriendChatRecordWnd::FriendChatRecordWnd(const char* name, RDWnd2DBaseCL* parent) : BackdropWnd(name, parent)
{
    Build("FriendChatRecordWnd");
    KeepOwnSize();
    auto* content = Child<RDWnd2DRichEditCL>(kContent);
    if (content) {
        content->AddFlagsM(kWndClipChildren);
        content->SetEditEnable(false);
    }
    Bind(kContent, WndEvent::RichEditPosChange, &FriendChatRecordWnd::RichEdit_OnPosChange);
    // Must come before UpdateUI, which scrolls to the end and needs the edit and the bar to know
    // each other.
    LinkFriendChatScrollBar(content, Child<RDWnd2DScrollBarVCL>(kScrollBar));
    Bind(kScrollBar, WndEvent::ScrollChange, &FriendChatRecordWnd::RichEdit_OnScrollChange);
    Tools::ModifyWndProperty(this, 0);
    UpdateUI();
}

void FriendChatRecordWnd::UpdateUI()
{
    auto* content = Child<RDWnd2DRichEditCL>(kContent);
    if (!content)
        return;
    content->Clear();
    // The pane is cleared before this check, so under any other kind of parent it stays empty.
    const auto* chat = dynamic_cast<const FriendChatWnd*>(GetParentM());
    if (!chat)
        return;
    for (const CFriendChatRecord& record :
         CFriendChatRecordMgr::GetInstance()->GetRecords(Tools::GetPlayerSelfName(), chat->GetPlayerName()))
        AddChatContent(record);
    // Scrolling once after the loop is enough, since AddChatContent only writes.
    ScrollFriendChatToEnd(*content);
}

void FriendChatRecordWnd::AddChatContent(const CFriendChatRecord& record)
{
    // The stored words are the partner's as much as the live ones: they pass the same filter.
    if (auto* content = Child<RDWnd2DRichEditCL>(kContent))
        WriteFriendChatLine(*content, record.Sender(), Tools::GetTimeStr(static_cast<uint64_t>(record.timeStamp)),
                            record.Text());
}

void FriendChatRecordWnd::SetVisibleM(bool visible)
{
    BackdropWnd::SetVisibleM(visible);
    if (visible)
        UpdateUI();
}

void FriendChatRecordWnd::RichEdit_OnPosChange()
{
    // The edit is passed and the bar left null, so the bar follows the text; the handler below
    // passes the bar for the opposite direction.
    Tools::SetRichEditScrollBarPos(Child<RDWnd2DRichEditCL>(kContent), nullptr, false);
}

void FriendChatRecordWnd::RichEdit_OnScrollChange()
{
    Tools::SetRichEditScrollBarPos(nullptr, Child<RDWnd2DScrollBarVCL>(kScrollBar), true);
}
