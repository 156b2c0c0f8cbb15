/*
 * Runs the lobby window: the constructor opens its scripts in two groups, looks up the main page
 * between them and then replays recent chat. While that page shows, the frame update asks for the
 * room list again at an interval and names the Lua function meant for it. Chat lines go to the
 * lobby scripts and to the chat window if it is open. Going back takes one of two login paths and
 * swaps the lobby for the matching window.
 */
#include "Classes/Windows/Moba/MOBALobby.h"

#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CChatRecord.h"
#include "Classes/LuaCom/GameLuaAPI.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/LoginGUI.h"
#include "Classes/Windows/Login/LoginRoad.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Classes/Windows/Moba/MOBALobbyChatWindow.h"
#include "Classes/Windows/Social/ChatFaceData.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/GUIStringParse.h"

#include <vector>

namespace {

constexpr char kLobbyKey[] = "MOBALobby";
constexpr char kMainPage[] = "LobbyMainUI";
constexpr char kLuaAddChat[] = "MOBALobby.AddChatContent";
constexpr char kRoomListFunction[] = "MOBALobby.GetRoomList";
constexpr const char* kScripts[] = {"MOBALobbyGlobal.lua", "MOBALobby.lua"};
constexpr const char* kPageScripts[] = {"MOBARoom.lua", "MOBAOption.lua"};

}  // namespace

MOBALobby::MOBALobby(const std::string& name) : GameWnd(name, RDGetWndDeskTop())
{
    ChatFaceData::GetInstance()->LoadFromData();
    ChatFaceData::GetInstance()->SetUseChatFace(true);
    for (const char* script : kScripts)
        LuaApi::Lua_OpenWindow(GetGUIID(), script);
    OnTap("EnterGame", [] {});  // entering a match is the scripts' business
    OnTap("Back", GoBack);
    m_mainPage = WndHandle<>(Child(kMainPage));
    for (const char* script : kPageScripts)
        LuaApi::Lua_OpenWindow(GetGUIID(), script);
    CalSize();
    m_refreshInterval = kRefreshInterval;
    // Counting from now puts the first timed request more than 2000 ms after opening.
    m_lastListRequest = RDGetTickCount();
    ReplayChat();
}

void MOBALobby::ReplayChat()
{
    // A negative user value counts as 0 and replays nothing.
    const size_t wanted = static_cast<size_t>(std::max(GetUserData(kReplayCountIndex), 0));
    std::vector<CChatRecord> lines;
    const auto& records = CChatDataMgr::GetInstance()->GetChatRecords();
    // Walks back from the newest record, so the limit keeps the latest lines: with 2 wanted out of
    // the matching lines A, B, C it collects C and B, and the second loop shows B, then C.
    for (auto record = records.rbegin(); record != records.rend() && lines.size() < wanted; ++record) {
        if (record->channel == kChannelMap || record->channel == kChannelSpeaker)
            lines.push_back(*record);
    }
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        AddChatContent(*line);
}

void MOBALobby::AddChatContent(CChatRecord& record)
{
    // Must come first, as the last number of the line below is made from the gender and job read
    // here: gender 1 and job 3 give 1 + 6 - 2 = 5.
    ReadChatSenderFields(record);
    CLuaValue line = LuaList(StringHelper::convertGBKToUTF8(record.text, true),
                             StringHelper::convertGBKToUTF8(SenderName(record.sender), true), record.channel,
                             record.gender + 2 * record.job - 2);
    // Voice and system lines stay out of the lobby's own scripts but still reach the chat window
    // below.
    if (!GUIStringParse::IsLinkControl(record.text, "VOICE") && record.kind != kLineSystem)
        CallLua(kLuaAddChat, line);
    if (MOBALobbyChatWindow* chat = GetWnd<MOBALobbyChatWindow>())
        chat->AddChatContent(record);
}

void MOBALobby::UpDatedataM()
{
    const RDWndBaseCL* mainPage = m_mainPage.GetLive();
    // The unsigned difference stays right when the tick count wraps around.
    if (mainPage && mainPage->GetIsShowM() &&
        RDGetTickCount() - m_lastListRequest > static_cast<uint32_t>(m_refreshInterval)) {
        GameLuaAPI::GetMOBARoomList(kLobbyKey, kRoomListFunction);
        m_lastListRequest = RDGetTickCount();
    }
    GameWnd::UpDatedataM();
}

void MOBALobby::GoBack()
{
    GameStatus& status = *GameStatus::GetInstance();
    if (LoginRoad::UsesPlatformLogin()) {
        status.m_inGame = false;
        CNetMgr::GetInstance()->Disconnect();
        CloseWnd<MOBALobby>();
        ShowWnd<ServerSelect>();
        status.m_loginRequests = 0;
        return;
    }
    // While a platform login is held, the tap changes nothing and the lobby stays open.
    if (LoginRoad::HoldsPlatformLogin())
        return;
    status.m_inGame = false;
    LoginRoad::Reconnect();  // connects first, then sets the connection up anew
    CloseWnd<MOBALobby>();
    ShowWnd<LoginGUI>();
}
