// What characters say, and the boxes in which the server asks the player something.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/RoleCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/InputBoxCL.h"
#include "Classes/Windows/Quest/NpcTalk.h"
#include "Classes/Windows/Quest/ServerReqMessageBox.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/NpcConfig.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr char kServerBoxName[] = "SeverReqMessageBox";
constexpr int kServerBoxZ = 1000;
constexpr int kInputBoxZ = 4;
constexpr size_t kMaxDialogBytes = 1023;
constexpr size_t kMaxSpeechBytes = 254;
constexpr size_t kMaxMarkerToken = 255;

/// Servers may count the terminator.
std::string_view UpToTerminator(std::string_view text)
{
    // Without a zero byte, find gives npos and substr then keeps the whole text.
    return text.substr(0, text.find('\0'));
}

std::string_view DialogText(const auto& request)
{
    // The terminator is looked for first, so that bytes behind it do not count towards the limit.
    // The cut then goes through GbkPrefix because a plain cut could split a two-byte character.
    return GbkPrefix(UpToTerminator(request.text.Chars(request.textLength)), kMaxDialogBytes);
}

/// Every talk voids the check data of what came before. Nothing when the text does not inflate.
std::optional<std::string> BeginTalk(const auto& message)
{
    // This comes before inflating, so a message that is dropped for bad data still clears the old
    // check data.
    GameStatus::GetInstance()->m_formCheck = {};
    const std::string_view bytes = message.talk.Chars(message.talkLength);
    std::string text(bytes);
    if (message.compressed && !NetDataGS::Uncompr(bytes, text))
        return std::nullopt;
    return std::string(UpToTerminator(text));
}

std::vector<NpcTalk::_TASK> ListQuests(const Proto::NpcTalkAck& message)
{
    // The lists of all states are joined into one, in the order of the message. ShowTalk depends
    // on that order, as it takes the first quest that wants a dialog.
    std::vector<NpcTalk::_TASK> quests;
    for (const Proto::QUEST_STATE_INFO& list : message.quests.View(message.questCount)) {
        for (const Proto::QUEST_STATE_ITEM& item : list.quests.View(list.questCount))
            quests.push_back({item.text1.Str(), item.param1, static_cast<int8_t>(item.param2)});
    }
    return quests;
}

/// A quest without a template can have no dialog: then the talk stands in for it.
bool WantsDialog(const NpcTalk::_TASK& quest)
{
    return (quest.state == quest.kFinishable || quest.state == quest.kOnOffer) && QuestData::FindTemplate(quest.id);
}

/// False when the message is dropped.
bool ShowTalk(const Proto::NpcTalkAck& message, const GameStatus::CheckBlock& check = {})
{
    const std::optional<std::string> text = BeginTalk(message);
    if (!text)
        return false;
    const std::vector<NpcTalk::_TASK> quests = ListQuests(message);
    // The classic talk window has no quest list.
    const auto urgent = std::ranges::find_if(quests, WantsDialog);
    // In the classic mode such a quest replaces the talk window: its dialog opens directly, the
    // check data stays cleared and no NpcTalkShown event is raised. The message still counts as
    // handled, even if the quest was already handed in.
    if (GameStatus::GetInstance()->m_classicNpcTalk && urgent != quests.end()) {
        // An answer to a selection made before the quest was handed in: the dialog has gone on from it.
        if (!QuestData::GetInstance()->WasHandedIn(urgent->id))
            NpcTalk::OpenQuest(*urgent, message.npcId);
        return true;
    }

    if (auto* window = ShowWnd<NpcTalk>()) {
        window->SetTalkInfo(message.talkParam1, message.talkParam2, message.npcId, *text, quests);
        // The check data is kept only if there is a window to answer from; otherwise the cleared
        // block from BeginTalk remains.
        GameStatus::GetInstance()->m_formCheck = check;
    }
    // The event depends on the NPC's template and not on the window, so scripts hear of the talk
    // even when no window could be shown.
    if (const DATA::Npc* npc = NpcTalk::FindTemplate(message.npcId)) {
        OnGameLuaEvent(LuaEvent::NpcTalkShown, StringHelper::convertGBKToUTF8(npc->keyName, true), message.npcId,
                       StringHelper::convertGBKToUTF8(*text, true));
    }
    return true;
}

// This form of the talk carries no quests, so it has no classic branch. The window gets 0 as its
// NPC, and NpcTalkShown is not raised.
bool ShowTalk(const Proto::NpcTalkAckEx& message, const GameStatus::CheckBlock& check = {})
{
    const std::optional<std::string> text = BeginTalk(message);
    if (auto* window = text ? ShowWnd<NpcTalk>() : nullptr) {
        window->SetTalkInfo(message.talkParam1, message.talkParam2, 0, *text);
        GameStatus::GetInstance()->m_formCheck = check;
    }
    // The result tells whether the text could be read, not whether a window was shown.
    return text.has_value();
}

/// The length of the marker "#<prefix>...#" that the text begins with, or 0. One that is not closed ends the text.
size_t MarkerLength(std::string_view text, std::string_view opening)
{
    if (!text.starts_with(opening))
        return 0;
    // The search starts behind the opening sign, which would otherwise be found as its own end. In
    // "#BUTTON3#Yes" the closing sign is at 8, so the length is 9; "#BUTTON3" alone gives its full
    // 8.
    const size_t closing = text.find('#', 1);
    return closing != text.npos ? closing + 1 : text.size();
}

}  // namespace

void NetDataGS::OnRecv_NpcTalkAck(Proto::NpcTalkAck& message)
{
    ShowTalk(message);
}

void NetDataGS::OnRecv_NpcTalkAck3(Proto::NpcTalkAck3& message)
{
    if (ShowTalk(message, message.checkBytes))
        OnGameLuaEvent(LuaEvent::NpcTalkHandled);
}

void NetDataGS::OnRecv_NpcTalkAckEx(Proto::NpcTalkAckEx& message)
{
    if (ShowTalk(message))
        OnGameLuaEvent(LuaEvent::NpcTalkHandled);
}

void NetDataGS::OnRecv_NpcTalkAckEx3(Proto::NpcTalkAckEx3& message)
{
    ShowTalk(message, message.checkBytes);
}

void NetDataGS::OnRecv_RoleTalkNtf(Proto::RoleTalkNtf& message)
{
    if (const auto role = GameSence::GetInstance()->GetRoleByID(message.roleId))
        role->SetRoleTalkString(GbkPrefix(message.text.View(), kMaxSpeechBytes));
}

// The id is written only when a button marker is found. OnRecv_MsgDlgReq relies on this: it asks
// at each step of the text, and the id must last until the end marker.
size_t NetDataGS::IsButton(std::string_view text, int& id)
{
    constexpr std::string_view kOpening = "#BUTTON";

    const size_t length = MarkerLength(text, kOpening);
    // "#BUTTONEND#" starts in the same way as a button, and only the digit tells them apart. The
    // length is tested first so that the byte behind the opening exists when it is read.
    if (length <= kOpening.size() || !std::isdigit(static_cast<unsigned char>(text[kOpening.size()])))
        return 0;
    id = StringHelper::stringToInt(text.substr(kOpening.size(), kMaxMarkerToken));
    return length;
}

size_t NetDataGS::IsButtonEnd(std::string_view text)
{
    return MarkerLength(text, "#BUTTONEND");
}

void NetDataGS::OnRecv_MsgDlgReq(Proto::MsgDlgReq& message)
{
    std::string_view rest = DialogText(message);
    const RDWndBaseCL* open = RDGetWndDeskTop()->FindChildM(kServerBoxName);
    // A request is ignored while an earlier box is still live, so a second question does not
    // replace the first.
    if (rest.empty() || (open && open->IsLiveM()))
        return;

    std::string text;
    std::vector<MessageBoxButton> buttons;
    MessageBoxButton button;
    bool inCaption = false;
    // The text "Go?#BUTTON1#Yes#BUTTONEND#" gives the message "Go?" and one button with the
    // caption "Yes" and the id 1. Going byte by byte suits GBK, because the second byte of a
    // character is never below 0x40 and so cannot be taken for the sign '#'.
    while (!rest.empty()) {
        if (const size_t opening = IsButton(rest, button.id)) {
            inCaption = true;
            rest.remove_prefix(opening);
        } else if (const size_t ending = IsButtonEnd(rest)) {
            // The exchange empties the caption, or the next button would start with this one's
            // words.
            buttons.push_back({std::exchange(button.caption, {}), button.id});
            inCaption = false;
            rest.remove_prefix(ending);
        } else {
            (inCaption ? button.caption : text) += rest.front();
            rest.remove_prefix(1);
        }
    }

    // The box gets its id, text and buttons before it is attached, so it enters the desktop
    // complete.
    auto* box = new ServerReqMessageBox(kServerBoxName);
    box->SetMessageBoxServerID(static_cast<int>(message.dialogId));
    box->SetMessageText(text);
    box->SetButtonData(buttons);
    box->AttachNode(kServerBoxZ);
}

void NetDataGS::OnRecv_InputDlgReq(Proto::InputDlgReq& message)
{
    // The input box takes its text in UTF-8, while the message box above is given the GBK bytes as
    // they are.
    InputBoxCL* box =
        InputBoxCL::Show(InputBoxCL::kServerDialog, StringHelper::convertGBKToUTF8(DialogText(message), true));
    box->GetNode()->SetZOrder(kInputBoxZ);
    box->SetServerInputBoxID(message.inputBoxId);
    box->SetTextMaxCharNum(static_cast<int>(message.maxChars));
}
