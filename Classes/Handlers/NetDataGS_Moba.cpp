// The MOBA lobby's rooms. The scripts wait for the answers under callback tags; a few notices register the lobby's
// own function first, so that the lobby follows them even when no request waits.
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Moba/MOBALobby.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/MobaMessages.h"

namespace {

using Tag = LuaScriptCallbackTag;

// Every registration in this file uses this key together with one of the function names below.
// They are plain text to the compiler, so renaming a function in the scripts means changing it
// here as well.
constexpr char kLobbyKey[] = "MOBALobby";
constexpr char kEnterRoomUpdate[] = "MOBARoom.EnterRoomUpdate";
constexpr char kUpdateReadyState[] = "MOBARoom.UpdateReadyState";
constexpr char kShowMainUI[] = "MOBALobby.ShowMainUI";
constexpr char kAfterChangeRoomInfo[] = "MOBARoom.AfterChangeRoomInfoWnd";
/// What a ready answer tells the room page.
constexpr int kReadyAnswer = 3;

CLuaScriptCallBack& Callbacks()
{
    return *CLuaScriptCallBack::GetInstance();
}

/// Shows the server's reason; true when the answer is a success.
template <class Answer>
bool Succeeded(const Answer& answer)
{
    // Only 0 is a success. The reason for a failure is shown right here, so callers need do no
    // more than leave out their script call.
    if (answer.result == 0)
        return true;
    Tools::ShowErroeMessageBox(StringHelper::convertGBKToUTF8(answer.message.View(), true));
    return false;
}

// The order matters: registering first puts the lobby's function among those the call reaches. The
// other way round, this notice would miss it.
void RunWithLobbyFunction(Tag tag, const char* function, const auto&... arguments)
{
    Callbacks().RegisterScript(tag, kLobbyKey, function);
    Callbacks().Call(tag, arguments...);
}

// The scripts read a room by position, with its name text in second place, so a new value belongs
// at the end.
CLuaValue DescribeRoom(const Proto::MOBA_ROOM_INFO& room)
{
    return LuaList(room.param1, StringHelper::convertGBKToUTF8(room.text1, true), room.param2, room.param3, room.param4,
                   room.param5, room.param6, room.param7);
}

// The places do not follow the record's numbering: param1 comes sixth, between param5 and param6.
CLuaValue DescribeMember(const Proto::MOBA_ROOM_MEMBER_INFO& member)
{
    return LuaList(StringHelper::convertGBKToUTF8(member.text1, true), member.param2, member.param3, member.param4,
                   member.param5, member.param1, member.param6);
}

}  // namespace

void NetDataGS::OnRecv_MobaRoomListAck(Proto::MobaRoomListAck& message)
{
    // The call is made without any rooms too, so that a waiting script gets its answer.
    Callbacks().Call(Tag::MobaRoomList, LuaListOf(message.rooms.View(message.roomCount), DescribeRoom));
}

void NetDataGS::OnRecv_CreateMobaRoomAck(Proto::CreateMobaRoomAck& message)
{
    // The waiting script learns of a failure too, by a room of 0.
    Callbacks().Call(Tag::MobaEnterRoom, Succeeded(message) ? message.roomId : 0);
}

void NetDataGS::OnRecv_EnterMobaRoomAck(Proto::EnterMobaRoomAck& message)
{
    // Unlike a failed creation, a refused entry only shows its message, and the waiting script is
    // not called.
    if (Succeeded(message))
        Callbacks().Call(Tag::MobaEnterRoom, message.roomId);
}

void NetDataGS::OnRecv_ExitMobaRoomAck(Proto::ExitMobaRoomAck& message)
{
    if (Succeeded(message))
        Callbacks().Call(Tag::MobaExitRoom, message.roomId);
}

void NetDataGS::OnRecv_MobaRoomMemberListNtf(Proto::MobaRoomMemberListNtf& message)
{
    const auto members = message.members.View(message.memberCount);
    // An empty list changes nothing: no script is called and the lobby's function is not
    // registered.
    if (members.empty())
        return;
    const std::string self = Tools::GetPlayerSelfName();
    bool inFirstCamp = false;
    bool inSecondCamp = false;
    for (const Proto::MOBA_ROOM_MEMBER_INFO& member : members) {
        // Entries with a param5 of 0 are passed over even if the name matches. The name is
        // compared as the record carries it, before the conversion in DescribeMember.
        if (member.param5 == 0 || member.text1.View() != self)
            continue;
        // The flags add up over the list. A player found once in each camp sets both, and an entry
        // in neither camp leaves them as they were.
        inFirstCamp = inFirstCamp || member.param2 == Proto::kMobaCampFirst;
        inSecondCamp = inSecondCamp || member.param2 == Proto::kMobaCampSecond;
    }
    Callbacks().Call(Tag::MobaRoomMembers, LuaListOf(members, DescribeMember), inFirstCamp, inSecondCamp);
    // Only after the run, so that this list reaches just the callbacks that were waiting for it.
    Callbacks().RegisterScript(Tag::MobaRoomMembers, kLobbyKey, kEnterRoomUpdate);
}

void NetDataGS::OnRecv_MobaRoomKickAck(Proto::MobaRoomKickAck& message)
{
    // The script is told which member went; the member concerned hears of it through the kicked
    // notice instead.
    if (Succeeded(message))
        Callbacks().Call(Tag::MobaKickMember, message.playerId);
}

void NetDataGS::OnRecv_MobaRoomToggleCampAck(Proto::MobaRoomToggleCampAck& message)
{
    if (Succeeded(message))
        Callbacks().Call(Tag::MobaChangeCamp, message.playerId);
}

void NetDataGS::OnRecv_MobaRoomKickedNtf(Proto::MobaRoomKickedNtf&)
{
    // This notice has no result to test, so the message is fixed text and the script call takes no
    // arguments.
    Tools::ShowErroeMessageBox(Wording("您已被踢出房间"));
    Callbacks().Call(Tag::MobaKicked);
}

void NetDataGS::OnRecv_MobaRoomCampReadyAck(Proto::MobaRoomCampReadyAck& message)
{
    // The answer carries no camp to the page, only the fixed pair 3 and 1. The ready notices call
    // the same function under the same tag, with a camp or player id and its state in those two
    // places.
    if (Succeeded(message))
        RunWithLobbyFunction(Tag::MobaReady, kUpdateReadyState, kReadyAnswer, 1);
}

void NetDataGS::OnRecv_MobaRoomMemberReadyAck(Proto::MobaRoomMemberReadyAck& message)
{
    if (Succeeded(message))
        RunWithLobbyFunction(Tag::MobaReady, kUpdateReadyState, kReadyAnswer, 1);
}

void NetDataGS::OnRecv_MobaRoomCampReadyNtf(Proto::MobaRoomCampReadyNtf& message)
{
    // The notice needs no success test and passes on the state as it came, so it can report a
    // withdrawn readiness as well.
    RunWithLobbyFunction(Tag::MobaReady, kUpdateReadyState, message.camp, message.ready);
}

void NetDataGS::OnRecv_MobaRoomMemberReadyNtf(Proto::MobaRoomMemberReadyNtf& message)
{
    RunWithLobbyFunction(Tag::MobaReady, kUpdateReadyState, message.playerId, message.ready);
}

void NetDataGS::OnRecv_MobaRoomSetViceHostAck(Proto::MobaRoomSetViceHostAck& message)
{
    if (Succeeded(message))
        Callbacks().Call(Tag::MobaViceHost);
}

void NetDataGS::OnRecv_MobaRoomDestroyNtf(Proto::MobaRoomDestroyNtf&)
{
    Tools::ShowErroeMessageBox(Wording("房间已被销毁"));
    // Uses the tag of the player's own exit, but without a room id, and registers the main page's
    // function rather than one of the room's.
    RunWithLobbyFunction(Tag::MobaExitRoom, kShowMainUI);
}

void NetDataGS::OnRecv_MobaRoomUpdateNameAndPasswordAck(Proto::MobaRoomUpdateNameAndPasswordAck& message)
{
    // Under this tag the answer passes the number 0, while the name notice passes the new name as
    // text, so a function waiting here can meet either.
    if (Succeeded(message))
        Callbacks().Call(Tag::MobaRoomInfo, 0);
}

void NetDataGS::OnRecv_MobaRoomNameUpdateNtf(Proto::MobaRoomNameUpdateNtf& message)
{
    RunWithLobbyFunction(Tag::MobaRoomInfo, kAfterChangeRoomInfo,
                         StringHelper::convertGBKToUTF8(message.roomName, true));
}

void NetDataGS::OnRecv_MobaRoomChangeCampAndPosAck(Proto::MobaRoomChangeCampAndPosAck& message)
{
    // Called just for its side effect of showing the reason for a refusal. The result is not
    // needed, as no script call follows.
    Succeeded(message);
}

void NetDataGS::OnRecv_MobaRoomGameStartNtf(Proto::MobaRoomGameStartNtf&)
{
    CloseWnd<MOBALobby>();
    // Lets OnRecv_EnterMapNtf enter the match's map instead of showing the lobby, so it has to be
    // set before that map is announced. EnterLobby clears it.
    GameStatus::GetInstance()->m_inMobaMatch = true;
}
