// The members of `CL` that run the MOBA lobby: its windows and chat, the mode's texts and settings, the lobby's
// friend lists, and the room requests, whose answers run the callbacks stored under their tags.
#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/ProhibitWordCheck.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/LuaCom/GameLuaAPI.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Moba/MOBAFriendManager.h"
#include "Classes/Windows/Moba/MOBAFriendUI.h"
#include "Classes/Windows/Moba/MOBALobby.h"
#include "Classes/Windows/Moba/MOBALobbyChatWindow.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Classes/Windows/Moba/MOBASelectRole.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameAudioSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Settings/MOBASetting.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/MobaMessages.h"
#include "Platform/Engine/Log.h"

#include <optional>

namespace {

using Utf8 = const std::string&;
using Tag = LuaScriptCallbackTag;

// The key under which SetMOBASelectCharaSkin stores its callback; the room requests take their key
// from the script.
constexpr char kLobbyKey[] = "MOBALobby";
// This name and the two below are script functions that the client registers by itself, so they
// have to match the names on the script side.
constexpr char kEnterRoomUpdate[] = "MOBARoom.EnterRoomUpdate";
constexpr char kShowMainUI[] = "MOBALobby.ShowMainUI";
constexpr char kAfterChangeSkin[] = "MOBARoom.AfterChangeSkin";

// The kinds GetMOBASetting answers; for any other number it returns false.
enum SettingKind : int { kGraphics = 1, kAudio = 4 };
enum LoadingText : int { kDownloadText = 1 };

// Scripts speak UTF-8 while the client's names and texts are GBK, so incoming text passes through
// here and outgoing text is converted back.
std::string Gbk(Utf8 utf8)
{
    return StringHelper::convertUTF8ToGBK(utf8, true);
}

MOBAManager& Moba()
{
    return *MOBAManager::GetInstance();
}

void Store(Tag tag, Utf8 key, Utf8 function)
{
    CLuaScriptCallBack::GetInstance()->RegisterScript(tag, key, function);
}

bool Send(const Proto::Message& message)
{
    // True when the packet was accepted for sending. Of the callers here, only GetMOBARoomList
    // passes this on; the others return true regardless.
    return CNetMgr::GetInstance()->SendPkg(message) != 0;
}

void Refuse(WordingKey text)
{
    MessageBoxCL::Show(Wording(text));
}

/// A 64-bit id from its decimal text; a text that is no number gives 0.
uint64_t ParseGuid(Utf8 text)
{
    return StringHelper::ParseNumber<uint64_t>(text).value_or(0);
}

/// The trimmed GBK room name, or nothing for an empty one or one with a prohibited word.
std::optional<std::string> CheckedRoomName(Utf8 utf8)
{
    std::string name = Gbk(utf8);
    // Trimming comes before the empty test, so a name made only of spaces is refused as empty. The
    // filter then sees the trimmed name, turned back into UTF-8.
    StringHelper::trim(name, " ");
    const ProhibitWordCheck& filter = *ProhibitWordCheck::GetInstance();
    if (name.empty() || filter.IsBanChatWord(StringHelper::convertGBKToUTF8(name, true))) {
        // The player is told here, so callers simply return false without a message of their own.
        Refuse(WordingKey("房间名字为空或含有非法字符，请重新输入"));
        return std::nullopt;
    }
    return name;
}

/// The room requests that seat the player: the lobby follows the room's members and a kick from then on.
void StoreSeatCallbacks(Utf8 key, Utf8 function)
{
    // Only the direct answer runs the caller's function. Member updates and a kick run fixed lobby
    // functions, stored under the same key.
    Store(Tag::MobaEnterRoom, key, function);
    Store(Tag::MobaRoomMembers, key, kEnterRoomUpdate);
    Store(Tag::MobaKicked, key, kShowMainUI);
}

// Windows and chat

void EnterMOBALobby()
{
    ShowWnd<MOBALobby>();
    CloseWnd<MOBASelectRole>();
}

void ShowMOBALobbyChatWindow(bool show)
{
    if (show)
        ShowWnd<MOBALobbyChatWindow>();
    else
        CloseWnd<MOBALobbyChatWindow>();
}

void MOBALobbySendChat(Utf8 target, Utf8 text, int type)
{
    // With no chat window the message is dropped; nothing opens the window or keeps the text for
    // later.
    if (MOBALobbyChatWindow* chat = GetWnd<MOBALobbyChatWindow>())
        chat->SendChatMessage(Gbk(target), Gbk(text), type);
}

void UpdateMOBALobbyChatWindow(int channel, Utf8 name)
{
    if (MOBALobbyChatWindow* chat = GetWnd<MOBALobbyChatWindow>())
        chat->UpdateContent(channel, Gbk(name));
}

void ShowMOBAFriendUI(bool show)
{
    if (show)
        ShowWnd<MOBAFriendUI>();
    else
        CloseWnd<MOBAFriendUI>();
}

// Mode, texts and settings

void SelectMOBATarget(int kind)
{
    // IsOn is static and tested first, so the manager instance isn't touched while the mode is
    // off. Outside MOBA mode the call does nothing.
    if (MOBAManager::IsOn() && Moba().IsMOBAMode())
        GameSence::GetInstance()->SelectTargetByType(kind);
}

// Only 1 selects the download text; every other number sets the configuration text.
void SetMOBALoadingText(int which, Utf8 text)
{
    (which == kDownloadText ? Moba().m_downloadText : Moba().m_configText) = Gbk(text);
}

// Kind 1 answers with two numbers, quality and performance. Kind 4 answers with six values: four
// mute flags, then the music and effect volumes. Scripts read them by position, so the order must
// stay.
bool GetMOBASetting(int kind)
{
    if (kind == kGraphics) {
        const MOBASetting* setting = GameSettingParse::GetInstance()->GetMOBASetting();
        // The casts give the script plain numbers. Missing settings read as 0 and 0, so this kind
        // always produces a list.
        const int quality = setting ? static_cast<uint8_t>(setting->m_GraphicQuality) : 0;
        const int performance = setting ? static_cast<uint8_t>(setting->m_GamePerformance) : 0;
        return SetLuaRet(LuaList(quality, performance));
    }
    if (kind == kAudio) {
        // Without audio settings no list is set, though the call still returns true, so a script
        // has to allow for a missing value.
        if (const GameAudioSetting* audio = GameSettingParse::GetInstance()->GetGameAudioSetting()) {
            SetLuaRet(LuaList(audio->m_bAllMute, audio->m_bBGMMute, audio->m_bSEMute, audio->m_bMiniMute,
                              audio->m_nBGMVol, audio->m_nSEVol));
        }
        return true;
    }
    return false;
}

bool GetMOBASelectCharaInfo()
{
    return SetLuaRet(LuaList(Moba().GetSelectChara(), Moba().GetSelectCharaLowBit(), Moba().GetSelectCharaHalf()));
}

bool GetMOBAPlayerSelfInfo()
{
    // A guid of 0 means that the player's own data has not been filled in, and the script gets
    // false instead of a list of blanks.
    if (Moba().GetSelfGuid() == 0)
        return false;
    return SetLuaRet(LuaList(Moba().GetSelfGuid(), Moba().GetSelfStatus(), Moba().GetSelfLevel(),
                             StringHelper::convertGBKToUTF8(Moba().GetSelfName(), true)));
}

void SetMOBASelectCharaSkin(Utf8 guidText, int a, int b, int c)
{
    const uint64_t guid = ParseGuid(guidText);
    // Only a change to the player's own character updates the stored selection; the script
    // callback below runs for any member.
    if (guid == Tools::GetPlayerSelfGUID())
        Moba().SetSelectCharaInfo(static_cast<uint32_t>(a));
    // The callback is called on the very next line, so it must be stored first. Room requests can
    // store theirs after sending because their answer comes on a later pass.
    Store(Tag::MobaCharaSkin, kLobbyKey, kAfterChangeSkin);
    CLuaScriptCallBack::GetInstance()->Call(Tag::MobaCharaSkin, guid, a, b, c);
}

// Friend lists

bool GetMOBAFriendList()
{
    // Each friend becomes a list of five values read by position, with the name fourth. Blacklist
    // entries have the same first four and lack param3.
    return SetLuaRet(LuaListOf(MOBAFriendManager::GetInstance()->GetFriendList(), [](const FriendInfo& entry) {
        return LuaList(entry.param1, entry.param2, entry.state, StringHelper::convertGBKToUTF8(entry.name, true),
                       entry.param3);
    }));
}

bool GetMOBABlackList()
{
    return SetLuaRet(LuaListOf(MOBAFriendManager::GetInstance()->GetBlackList(), [](const BlackInfo& entry) {
        return LuaList(entry.param1, entry.param2, entry.state, StringHelper::convertGBKToUTF8(entry.name, true));
    }));
}

// Room requests: each is sent first and its callbacks are stored right after; the answer comes on a later pass.

bool CreateMOBARoom(Utf8 roomName, int a, int b, int c, Utf8 text, Utf8 key, Utf8 function)
{
    // The name is checked before anything else, so a refused one sends no packet and stores no
    // callback.
    const std::optional<std::string> name = CheckedRoomName(roomName);
    if (!name)
        return false;
    // The script's arguments are rotated on the way: a = 1, b = 2, c = 3 go out as param1 = 2,
    // param2 = 3, param3 = 1. Each is cut to 16 bits.
    auto request = MakeMessage<Proto::CreateMobaRoomReq>();
    // The server reads the three numbers in this order.
    request.param1 = static_cast<uint16_t>(b);
    request.param2 = static_cast<uint16_t>(c);
    request.param3 = static_cast<uint16_t>(a);
    request.password = text;
    request.roomName = *name;
    Send(request);
    LogInfo("请求创建MOBA房间");
    StoreSeatCallbacks(key, function);
    return true;
}

bool EnterMOBARoom(int room, Utf8 password, Utf8 key, Utf8 function)
{
    auto request = MakeMessage<Proto::EnterMobaRoomReq>();
    request.roomId = room;
    // A password that does not fit goes out empty rather than cut.
    if (password.size() <= decltype(request.password)::kMaxLength)
        request.password = password;
    // Sent whether or not the password was filled in above, so an overlong password doesn't stop
    // the request here.
    Send(request);
    LogInfo("请求进入房间");
    StoreSeatCallbacks(key, function);
    return true;
}

bool ExitMOBARoom(Utf8 key, Utf8 function)
{
    Send(MakeMessage<Proto::ExitMobaRoomReq>());
    LogInfo("请求退出MOBA房间");
    // Only the exit answer is stored; the member and kick callbacks from StoreSeatCallbacks are
    // not touched here.
    Store(Tag::MobaExitRoom, key, function);
    return true;
}

bool ChangeMOBARoomInfo(Utf8 roomName, Utf8 password, Utf8 key, Utf8 function)
{
    // The same rule as for a new room, so renaming can't bring in a name that creation would
    // refuse.
    const std::optional<std::string> name = CheckedRoomName(roomName);
    if (!name)
        return false;
    auto request = MakeMessage<Proto::MobaRoomUpdateNameAndPasswordReq>();
    request.roomName = *name;
    request.password = password;
    Send(request);
    LogInfo("请求更新房间信息");
    Store(Tag::MobaRoomInfo, key, function);
    return true;
}

bool KickMOBAMember(Utf8 guid, Utf8 key, Utf8 function)
{
    auto request = MakeMessage<Proto::MobaRoomKickReq>();
    request.playerId = ParseGuid(guid);
    Send(request);
    LogInfo("请求踢出玩家ID%s", guid.c_str());
    // This tag carries the answer to the player's own kick request. MobaKicked, stored on entering
    // a room, is the separate one for being kicked.
    Store(Tag::MobaKickMember, key, function);
    return true;
}

// Shared body for requests that name one member. Request needs a playerId field, and the tag
// decides which callback the answer runs; a guid text that is no number goes out as 0.
template <class Request>
bool SendToMember(Utf8 guid, Tag tag, Utf8 key, Utf8 function)
{
    auto request = MakeMessage<Request>();
    request.playerId = ParseGuid(guid);
    Send(request);
    Store(tag, key, function);
    return true;
}

bool MOBARoomChangeCamAndPos(int camp, int position, Utf8 key, Utf8 function)
{
    auto request = MakeMessage<Proto::MobaRoomChangeCampAndPosReq>();
    // Both values travel as single bytes, so they must lie between 0 and 255.
    request.camp = static_cast<uint8_t>(camp);
    request.position = static_cast<uint8_t>(position);
    Send(request);
    // MOBARoomChangeCam stores under this tag too, so the answers to both kinds of camp change
    // arrive through it.
    Store(Tag::MobaChangeCamp, key, function);
    return true;
}

// For requests that carry no fields of their own. The camp and the member variant both store under
// MobaReady.
template <class Request>
bool SendReady(Utf8 key, Utf8 function)
{
    Send(MakeMessage<Request>());
    Store(Tag::MobaReady, key, function);
    return true;
}

bool CreateMOBAChara(Utf8 roleName, Utf8 key, Utf8 function)
{
    const std::string name = Gbk(roleName);
    // Character names go through the account-word filter, not the chat filter used for room names.
    // It reads the UTF-8 text as it came in, while the GBK form is what gets sent.
    if (name.empty() || ProhibitWordCheck::GetInstance()->IsBanAccountWordRegex(roleName)) {
        Refuse(WordingKey("名字为空或含有非法字符，请重新输入"));
        return false;
    }
    // The script chooses only the name; the other five arguments are fixed at 1.
    AutoLoginHandle::SendCreateRoleReq(name, 1, 1, 1, 1, 1);
    LogInfo("请求创建MOBA人物");
    Store(Tag::MobaCreateChara, key, function);
    return true;
}

}  // namespace

bool GameLuaAPI::GetMOBARoomList(const std::string& key, const std::string& function)
{
    auto request = MakeMessage<Proto::GetMobaRoomListReq>();
    request.param1 = 0;
    // The result is kept so that the script learns whether the request went out. The callback is
    // stored either way.
    const bool sent = Send(request);
    Store(Tag::MobaRoomList, key, function);
    return sent;
}

LUA_TOPIC(GameLuaAPI_Moba)
{
    LUA_BIND(cl, EnterMOBALobby);
    cl.Def("CloseMOBALobby", [] { CloseWnd<MOBALobby>(); });
    LUA_BIND(cl, ShowMOBALobbyChatWindow);
    LUA_BIND(cl, MOBALobbySendChat);
    LUA_BIND(cl, UpdateMOBALobbyChatWindow);
    LUA_BIND(cl, ShowMOBAFriendUI);

    cl.Def("SetMOBAVSMode", [](int mode) { Moba().SetVSMode(static_cast<uint32_t>(mode)); });
    LUA_BIND(cl, SelectMOBATarget);
    LUA_BIND(cl, SetMOBALoadingText);
    cl.Def("SetMOBAAuthorText", [](Utf8 text) { Moba().m_authorText = text; });
    LUA_BIND(cl, GetMOBASetting);
    LUA_BIND(cl, GetMOBASelectCharaInfo);
    LUA_BIND(cl, GetMOBAPlayerSelfInfo);
    LUA_BIND(cl, SetMOBASelectCharaSkin);

    LUA_BIND(cl, GetMOBAFriendList);
    LUA_BIND(cl, GetMOBABlackList);

    cl.Def("GetMOBARoomList", GameLuaAPI::GetMOBARoomList);
    LUA_BIND(cl, CreateMOBARoom);
    LUA_BIND(cl, EnterMOBARoom);
    LUA_BIND(cl, ExitMOBARoom);
    LUA_BIND(cl, ChangeMOBARoomInfo);
    LUA_BIND(cl, KickMOBAMember);
    // Despite the Ack in its name, this sends a request and stores the callback for its answer.
    cl.Def("SetMOBARoomViceHostAck", [](Utf8 guid, Utf8 key, Utf8 function) {
        return SendToMember<Proto::MobaRoomSetViceHostReq>(guid, Tag::MobaViceHost, key, function);
    });
    // Names only the member and lets the request toggle the camp; MOBARoomChangeCamAndPos instead
    // states the camp and position wanted.
    cl.Def("MOBARoomChangeCam", [](Utf8 guid, Utf8 key, Utf8 function) {
        return SendToMember<Proto::MobaRoomToggleCampReq>(guid, Tag::MobaChangeCamp, key, function);
    });
    LUA_BIND(cl, MOBARoomChangeCamAndPos);
    cl.Def("SendMOBARoomCampReady", SendReady<Proto::MobaRoomCampReadyReq>);
    cl.Def("SendMOBARoomMemberReady", SendReady<Proto::MobaRoomMemberReadyReq>);
    LUA_BIND(cl, CreateMOBAChara);
}
