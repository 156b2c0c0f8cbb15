// Which window gets which line.
#include "Classes/DataMgr/CChatDataMgr.h"

#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/Windows/Social/ChatWindowEXHide.h"

namespace {

void Refill(ChatLinesWnd* window, CChatDataMgr::Records records)
{
    if (!window)
        return;
    window->ClearChatWindowData();
    for (CChatRecord& record : records)
        window->AddContentToChatWindow(record, false);
}

void OfferPrivatePage(std::string_view partner)
{
    CLuaScriptCallBack& callbacks = *CLuaScriptCallBack::GetInstance();
    callbacks.RegisterScript(LuaScriptCallbackTag::ChatRecordAdded, "AddPrivateChatBtn", "ChatWindowEX.AddNamaBtn");
    callbacks.Call(LuaScriptCallbackTag::ChatRecordAdded, std::string(partner));
}

}  // namespace

void CChatDataMgr::ShowInWindows(CChatRecord& record, bool fresh)
{
    ChatWindow* chat = ChatWindow::Find();
    if (!chat)
        return;
    // The chat window cuts the level off the sender, which the summary needs too.
    CChatRecord forSummary = record;
    const bool extended = chat->IsBubbleMode();
    const bool isSystem = record.kind == kLineSystem;
    if (m_shown.bits.all() || m_shown.Has(record.channel) ||
        (extended && isSystem && chat->GetCurrentChannel() == kChannelSystem))
        chat->AddContentToChatWindow(record, fresh);
    else if (extended)
        chat->AutoPlayVoiceChat(record);  // a hidden channel's voice still plays when its channel plays by itself

    if (extended && record.channel == kChannelPrivate)
        OfferPrivatePage(SenderName(record.sender));
    ChatWindowEXHide* summary = ChatWindowEXHide::Find();
    if (summary && (!extended || isSystem || m_shownInSummary.Has(record.channel)))
        summary->AddContentToChatWindow(forSummary, fresh);
}

void CChatDataMgr::UpdataRecordFromFile()
{
    if (!m_showSystem && m_shown.bits == m_applied.bits)
        return;
    m_applied = m_shown;
    const Records records = ShownInChat();
    Refill(ChatWindow::Find(), records);
    if (m_summaryFollowsChannels)
        Refill(ChatWindowEXHide::Find(), records);
}

void CChatDataMgr::FillChatWindow(ChatWindow& chat) const
{
    Refill(&chat, ShownInChat());
}

CChatDataMgr::Records CChatDataMgr::ShownInChat() const
{
    // The same lines as arrive while the window is open: a system line stays with its channel, so hiding another
    // channel keeps it.
    return Select([this](const CChatRecord& record) {
        return m_shown.Has(record.channel) || (record.kind == kLineSystem && m_showSystem);
    });
}

void CChatDataMgr::UpdataRecordFromFileToChatHideWindow(ChatWindowEXHide* summary)
{
    Refill(summary ? summary : ChatWindowEXHide::Find(),
           Select([this](const CChatRecord& record) { return m_shownInSummary.Has(record.channel); }));
}
