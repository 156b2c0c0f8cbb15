// The chat windows, their store and colours, and the system lines.
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/ChatBlockListMgr.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/LuaColor.h"
#include "Classes/Windows/Social/ChatFaceData.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/Windows/Social/ChatWindowEXHide.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"

namespace {

// Script texts are UTF-8, while the chat window and the store are given GBK.
std::string ToGbk(std::string_view text)
{
    return StringHelper::convertUTF8ToGBK(text, true);
}

CChatDataMgr& Store()
{
    return *CChatDataMgr::GetInstance();
}

/// A member that does nothing without the chat window.
template <class... Args>
auto OnChatWindow(void (*action)(ChatWindow&, Args...))
{
    // The window is looked up on each call, not when the member is defined, so the binding holds
    // however often the window is closed and opened again. The action is copied into the lambda
    // because it outlives this call.
    return [action](Args... arguments) {
        if (ChatWindow* window = ChatWindow::Find())
            action(*window, arguments...);
    };
}

// The same guard for the window's own methods; the type of the pointer selects the overload, so
// both kinds are bound in the same way below.
template <class... Args>
auto OnChatWindow(void (ChatWindow::*member)(Args...))
{
    return [member](Args... arguments) {
        if (ChatWindow* window = ChatWindow::Find())
            (window->*member)(arguments...);
    };
}

void SendMessage(ChatWindow& window, std::string_view text, int channel)
{
    window.DoInputEditEnter(ToGbk(text), channel);
}

void ShowPrivatePage(ChatWindow& window, int button, std::string name)
{
    window.ShowPrivatePage(WndHandle<RDWnd2DButtonCL>::FromId(button).GetLive(), name);
}

// The window is not used. The parameter is there to fit OnChatWindow, which also means that
// nothing is saved while there is no chat window.
void SaveMarkString(ChatWindow&, std::string_view text, std::string_view colorCode)
{
    Store().SaveMarkedChatString(ToGbk(text), ToGbk(colorCode));
}

// Here the window comes from the script's handle rather than from a search. The handle is resolved
// on each call, and one whose window is gone is ignored.
auto SummaryTextSetter(void (ChatWindowEXHide::*setter)(std::string))
{
    return [setter](int handle, std::string_view text) {
        if (ChatWindowEXHide* summary = WndHandle<ChatWindowEXHide>::FromId(handle).GetLive())
            (summary->*setter)(ToGbk(text));
    };
}

auto ColorSetter(ChannelColors& table)
{
    // The table is captured by reference, so the colour lands in the shared table; a copy would
    // change nothing that the windows see. Tables passed in must therefore live as long as the
    // binding, as the static ones below do.
    return [&table](int channel, int red, int green, int blue, int alpha) {
        // Scripts give alpha last, and MakeARGB takes it first. A number that is not a chat
        // channel writes nothing, and the script still gets true.
        if (IsChatChannel(channel))
            table[channel] = MakeARGB(alpha, red, green, blue);
        return true;
    };
}

/// Kinds count from 1.
void OnChatWindowShowChange(int kind, bool show)
{
    // The order of this array is the scripts' numbering, so a new channel belongs at the end. Kind
    // 2 reads index 1, the team channel; 0 and 6 fall outside and do nothing.
    constexpr ChatChannel kChannels[] = {kChannelMap, kChannelTeam, kChannelFamily, kChannelNear, kChannelPrivate};
    if (kind < 1 || kind > std::ssize(kChannels))
        return;
    // The choice is stored before the records are loaded again, so that the reload can go by it.
    Store().SetShowChatHideWindowChannel(kChannels[kind - 1], show);
    Store().UpdataRecordFromFileToChatHideWindow();
}

void ClearChatRecord()
{
    Store().ClearData();
    Store().ClearRecord();
}

bool Lua_GetChannelChatRecord(int channel)
{
    // System lines have a log of their own; the other channels share one call that takes the
    // channel.
    const auto records =
        channel == kChannelSystem ? Store().GetSysChatLogRecords() : Store().GetChatLogRecords(channel);
    // Each entry is a small list of sender and text, in the order of the log. A channel without
    // records gives an empty list.
    CLuaValue list = LuaList(static_cast<int>(records.size()));
    for (const CChatRecord& record : records)
        list.Append(LuaList(record.sender, record.text));
    return SetLuaRet(list);
}

bool Lua_ShowTypeMsg(int type, const std::string& text)
{
    Tools::ShowTypeMessage(type, text, false, false);
    return true;
}

}  // namespace

LUA_TOPIC(LuaApi_Chat)
{
    cl.Def("ChatWindowSendMessage", OnChatWindow(SendMessage));
    cl.Def("ChatWindowShowPrivatePage", OnChatWindow(ShowPrivatePage));
    cl.Def("ChatWindowSaveMarkString", OnChatWindow(SaveMarkString));
    cl.Def("SetChatWindowAutoVoiceChat", OnChatWindow(&ChatWindow::SetAutoVoiceChat));
    cl.Def("SetChatWindowNewStyle", OnChatWindow(&ChatWindow::SetBubbleMode));
    cl.Def("SetShowChannelText", OnChatWindow(&ChatWindow::SetShowChannelText));
    cl.Def("SetShowAllChannelText", OnChatWindow(&ChatWindow::SetShowAllChannelText));
    cl.Def("AddItemLinkToChatWindow", OnChatWindow(&ChatWindow::AddItemLinkToChatWindow));
    cl.Def("LogicSendPrivateTalk", [](std::string_view name) { Tools::StartPrivateChat(ToGbk(name)); });
    // A static member, so unlike the settings above it can be written while there is no chat
    // window.
    cl.Def("SetChatWindowIsWhite", [](bool white) { ChatWindow::m_BackWhiteColor = white; });
    cl.Def("SetPrivateChatSenderPrefix", SummaryTextSetter(&ChatWindowEXHide::SetPrivateChatSenderPrefix));
    cl.Def("SetPrivateChatSenderSuffix", SummaryTextSetter(&ChatWindowEXHide::SetPrivateChatSenderSuffix));

    cl.Def("SetChatChannelOpenClose", [](int channel, bool open) { Store().SetChannelOpen(channel, open); });
    LUA_BIND(cl, OnChatWindowShowChange);
    LUA_BIND(cl, ClearChatRecord);
    LUA_BIND(ui, Lua_GetChannelChatRecord);
    cl.Def("AddChatBlock", [](std::string_view name) { ChatBlockListMgr::GetInstance()->AddBlockPlayer(ToGbk(name)); });
    cl.Def("DelChatBlock", [](std::string_view name) { ChatBlockListMgr::GetInstance()->DelBlockPlayer(ToGbk(name)); });
    cl.Def("SetEnableUseChatFace", [](bool enabled) { ChatFaceData::GetInstance()->SetUseChatFace(enabled); });
    cl.Def("SetMaxFaceCount", [](int count) { ChatFaceData::GetInstance()->SetMaxChatFaceCount(count); });

    // Four tables share one setter: text and background for the chat window, then the same two for
    // ChatWindowEXHide.
    ui.Def("Lua_InitChannelTextColor", ColorSetter(ChatWindow::CHANNEL_TEXTCOLOR));
    ui.Def("Lua_InitChannelFillBackColor", ColorSetter(ChatWindow::CHANNEL_FILLBACKCOLORTABLE));
    ui.Def("Lua_InitChannelExTextColor", ColorSetter(ChatWindowEXHide::CHANNEL_TEXTCOLOR));
    ui.Def("Lua_InitChannelExFillBackColor", ColorSetter(ChatWindowEXHide::CHANNEL_FILLBACKCOLORTABLE));

    LUA_BIND(ui, Lua_ShowTypeMsg);
    ui.Def("Lua_ChatMsg", [](const std::string& text) { return Lua_ShowTypeMsg(Tools::kMessageSystemChat, text); });
    // Shows the same message as Lua_ShowTypeMsg but drops its true, so scripts that call it
    // through `CL` get no result.
    cl.Def("ShowTypeMsg", [](int type, const std::string& text) { Lua_ShowTypeMsg(type, text); });
}
