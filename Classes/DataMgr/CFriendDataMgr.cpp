/*
 * Keeps friends and black-listed players in one map by name, sends the requests about them and
 * applies what the server reports. A request changes nothing here; the lists change when
 * FriendChangeNtf brings an addition, a removal or an update, which it then passes on to the
 * scripts. Chat windows are tracked by partner name through handles, and a window leaves that map
 * before it is closed, because closing can lead back into ForgetFriendChatWnd. An incoming chat
 * line goes to the open window or makes the minimised bar twinkle, and is recorded by
 * CFriendChatRecordMgr.
 */
#include "Classes/DataMgr/CFriendDataMgr.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CFriendChatRecordMgr.h"
#include "Classes/DataMgr/PlayerNameText.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/SysMsgWindow.h"
#include "Classes/Windows/Moba/MOBALobbyChatWindow.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Classes/Windows/Social/FriendChatMinWnd.h"
#include "Classes/Windows/Social/FriendChatWnd.h"
#include "Classes/Windows/Social/FriendWindow.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr int kPromptAddSelf = 100132;
constexpr int kPromptBlackListSelf = 100133;
constexpr int kTextAlreadyFriend = 396;
constexpr int kTextWantsToAddYou = 498;

constexpr uint32_t kHeadsOfSexOne = 1989900000;
constexpr uint32_t kHeadsOfOthers = 1989905000;

using Change = Proto::FriendListChg;

// Null while the main interface is not open; the callers then skip the bar.
FriendChatMinWnd* ChatMinWnd()
{
    const GameMainInterface* main = GetWnd<GameMainInterface>();
    return main ? main->GetChatMinWnd() : nullptr;
}

}  // namespace

// Portrait 7 gives 1989900007 for sex 1 and 1989905007 for any other value. The two ranges start
// 5000 apart, so a portrait number of 5000 or more would run from the first into the second.
uint32_t GetPlayerHeadImage(int portrait, int sex)
{
    return (sex == 1 ? kHeadsOfSexOne : kHeadsOfOthers) + static_cast<uint32_t>(portrait);
}

void CFriendDataMgr::ReqForAddFriend(const std::string& name)
{
    if (name == Tools::GetPlayerSelfName()) {
        Tools::ShowMessage(kPromptAddSelf);
        return;
    }
    // A black-listed name passes this check, because IsInFriendList leaves such entries out, and
    // the request is sent.
    if (IsInFriendList(name)) {
        Tools::AddTempSystemInfo(Text(kTextAlreadyFriend));
        return;
    }
    auto request = MakeMessage<Proto::FriendAddReq>();
    request.roleName = name;
    CNetMgr::GetInstance()->SendPkg(request);
}

// Black-listing travels as a FriendDelReq with another list type, so one message both ends a
// friendship and moves the player to the black list.
void CFriendDataMgr::ReqForAddBlackList(const std::string& name)
{
    if (name == Tools::GetPlayerSelfName()) {
        Tools::ShowMessage(kPromptBlackListSelf);
        return;
    }
    ReqForDelFriend(name, true);
}

void CFriendDataMgr::ReqForDelFriend(const std::string& name, bool toBlackList)
{
    auto request = MakeMessage<Proto::FriendDelReq>();
    request.roleName = name;
    request.listType = toBlackList ? Proto::FriendDelReq::kMoveToBlackList : Proto::FriendDelReq::kRemoveFriend;
    CNetMgr::GetInstance()->SendPkg(request);
}

void CFriendDataMgr::ReqForPlayerInfo(const std::string& name)
{
    auto request = MakeMessage<Proto::PlayerQuery>();
    request.playerName = name;
    CNetMgr::GetInstance()->SendPkg(request);
}

void CFriendDataMgr::ReqForPlayerInfoEx(uint64_t playerId)
{
    auto request = MakeMessage<Proto::PlayerQueryEx>();
    request.playerId = playerId;
    CNetMgr::GetInstance()->SendPkg(request);
}

void CFriendDataMgr::ReqForFriendDetail(const std::string& name)
{
    auto request = MakeMessage<Proto::FriendDetailReq>();
    request.roleName = name;
    CNetMgr::GetInstance()->SendPkg(request);
}

// Friends and black-listed players share m_friends, so being in the map is not enough: the
// relation decides which list the entry belongs to.
bool CFriendDataMgr::IsInFriendList(const std::string& name) const
{
    const CFriendData* data = GetFriendData(name);
    return data && !data->IsBlackListed();
}

bool CFriendDataMgr::IsInBlaskList(const std::string& name) const
{
    const CFriendData* data = GetFriendData(name);
    return data && data->IsBlackListed();
}

// The pointer leads into m_friends and ends with its entry, so it must not be kept across a
// removal or an addition that replaces the player.
const CFriendData* CFriendDataMgr::GetFriendData(const std::string& name) const
{
    const auto found = m_friends.find(name);
    return found != m_friends.end() ? &found->second : nullptr;
}

// The map is keyed by name, so a search by id walks all entries.
const CFriendData* CFriendDataMgr::GetFriendData(uint64_t id) const
{
    for (const auto& [name, data] : m_friends) {
        if (data.id == id)
            return &data;
    }
    return nullptr;
}

std::vector<CFriendData> CFriendDataMgr::GetFriendData() const
{
    std::vector<CFriendData> all;
    for (const auto& [name, data] : m_friends)
        all.push_back(data);
    return all;
}

const CFriendDetailData* CFriendDataMgr::GetFriendDetailData(const std::string& name) const
{
    const auto found = m_details.find(name);
    return found != m_details.end() ? &found->second : nullptr;
}

// Compares the name of the active window with that of the chat input box, so an open chat window
// without the focus there does not count.
bool CFriendDataMgr::IsHaveChatWndActived() const
{
    const RDUIManagerCL* ui = RDGetUIManager();
    return ui && ui->GetActiveWndIDM() == "FriendChatWndInputEdit";
}

void CFriendDataMgr::AddFriendData(const CFriendData& data)
{
    // The same player may be held under a former name, so the id is cleared out first. The name is
    // erased as well, because emplace would leave an entry already under that key unchanged.
    std::erase_if(m_friends, [&](const auto& entry) { return entry.second.id == data.id; });
    m_friends.erase(data.name);
    m_friends.emplace(data.name, data);
    RefreshFriendWindow();
}

void CFriendDataMgr::AddFriendData(const std::vector<CFriendData>& list)
{
    for (const CFriendData& data : list) {
        std::erase_if(m_friends, [&](const auto& entry) { return entry.second.id == data.id; });
        m_friends.emplace(data.name, data);
    }
    // One refresh after the whole list, not one for each entry.
    RefreshFriendWindow();
}

// The player is found by id, which a change of name does not affect; an id that is not held
// changes no entry.
void CFriendDataMgr::UpdateFriendData(const CFriendData& data)
{
    for (auto& [name, present] : m_friends) {
        if (present.id != data.id)
            continue;
        present.name = data.name;
        present.relation = data.relation;
        present.online = data.online;
        // Chat is kept for friends who are online: when the player is black-listed or `online` is
        // anything but 1, both the open window and the minimised one go.
        if (data.IsBlackListed() || data.online != 1)
            CloseChatWith(name);
        break;
    }
    RefreshFriendWindow();
}

void CFriendDataMgr::DelFriend(bool blackList, const CFriendData& data)
{
    if (m_friends.erase(data.name) == 0 && blackList) {
        CloseChatWith(data.name);
        m_friends.emplace(data.name, data);
    }
    if (FriendWindow* window = GetWnd<FriendWindow>()) {
        if (blackList)
            window->AddEnemyHandler(false, data.name);
        else
            window->FriendDelHandler(false, data.name, false);
    }
}

void CFriendDataMgr::TellRemoved(const std::string& name) const
{
    // The menu sends a removal at once, so the player learns here what it did.
    const CFriendData* held = GetFriendData(name);
    // A player who is not held gives no line, so a repeated removal stays silent.
    if (!held)
        return;
    // The names are GBK and the message line takes UTF-8, so the name is converted before it goes
    // into the wording.
    const std::string shown = StringHelper::convertGBKToUTF8(PlainPlayerName(name), true);
    Tools::AddTempSystemInfo(held->IsBlackListed() ? Wording("%s 已从您的仇人名单中移除。", shown)
                                                   : Wording("%s 已不再是您的好友。", shown));
}

void CFriendDataMgr::AddFriendDetailData(const CFriendDetailData& detail)
{
    m_details.emplace(detail.data.name, detail);
    // An open chat window and the friend window are handed the detail just received; neither is
    // opened for it.
    if (FriendChatWnd* chat = GetFriendChatWnd(detail.data.name))
        chat->UpdateUI(detail);
    if (FriendWindow* window = GetWnd<FriendWindow>())
        window->UpdatePlayerInfo(detail);
}

void CFriendDataMgr::AddToRecentContact(const std::string& name)
{
    // Erasing first keeps each name once and moves it to the end, the most recent place: A, B, C
    // becomes B, C, A when A writes again.
    std::erase(m_recentContacts, name);
    m_recentContacts.push_back(name);
    if (FriendWindow* window = GetWnd<FriendWindow>())
        window->UpdateRecentContact();
}

void CFriendDataMgr::ClearData()
{
    // Closing ends in the windows' destructors, which find nothing left to forget.
    const auto windows = std::exchange(m_chatWindows, {});
    // Runs over the windows moved out of the member, so a ForgetFriendChatWnd called during
    // closing cannot disturb the loop. Handles without a live window are skipped.
    for (const auto& [name, handle] : windows) {
        if (FriendChatWnd* window = handle.GetLive())
            window->CloseM();
    }
    m_friends.clear();
    m_details.clear();
    m_recentContacts.clear();
}

void CFriendDataMgr::FriendInfoToFriendDataItem(const Proto::FRIEND_INFO& info, CFriendData& data)
{
    data.id = info.roleGuid;
    data.name = info.roleName.Str();
    data.online = info.state;
    data.relation = info.param1;
}

void CFriendDataMgr::FriendDetailToFriendDetailData(const Proto::FRIEND_DETAIL& detail, CFriendDetailData& data)
{
    // Filled by position: id, name, online state, relation. The relation comes from param5 here
    // but from param1 in FRIEND_INFO, so the two conversions must not be merged by field name.
    data.data = {detail.roleGuid, detail.roleName.Str(), detail.state, detail.param5};
    data.portrait = detail.param1;
    data.familyName = detail.text1.Str();
    data.level = detail.param4;
    data.job = detail.param2;
    data.gender = detail.param3;
    data.mapName = detail.text3.Str();
    data.title = detail.text2.Str();
    data.inTeam = detail.param6 != 0;
    data.teamSize = detail.param7;
}

// Replaces any window held for this partner. The desktop is checked first, so when there is none
// the old window stays and null is returned.
FriendChatWnd* CFriendDataMgr::CreateFriendChatWnd(const std::string& name)
{
    RDUIManagerCL* ui = RDGetUIManager();
    RDWndBaseCL* desktop = ui ? ui->GetDeskTopM() : nullptr;
    if (!desktop)
        return nullptr;
    FriendChatWndDelete(name);
    auto* window = new FriendChatWnd(name.c_str(), ("FriendChatWnd_" + name).c_str(), desktop);
    window->AttachNode();
    // A handle is kept and not the bare pointer, so a window that has gone is noticed through
    // GetLive.
    m_chatWindows[name] = WndHandle<FriendChatWnd>(window);
    return window;
}

// Reuses a live window, so the conversation on show is not thrown away; CreateFriendChatWnd would
// close it.
FriendChatWnd* CFriendDataMgr::ShowFriendChatWnd(const std::string& name)
{
    if (FriendChatWnd* open = GetFriendChatWnd(name))
        return open;
    return CreateFriendChatWnd(name);
}

FriendChatWnd* CFriendDataMgr::GetFriendChatWnd(const std::string& name) const
{
    const auto found = m_chatWindows.find(name);
    return found != m_chatWindows.end() ? found->second.GetLive() : nullptr;
}

// Compares ids and not live pointers, so the answer also holds for a window that is already
// closing, which is when ForgetFriendChatWnd needs it. A newer window under the same name has
// another id and gives false.
bool CFriendDataMgr::HoldsFriendChatWnd(const FriendChatWnd& window) const
{
    const auto found = m_chatWindows.find(window.GetPlayerName());
    return found != m_chatWindows.end() && found->second.Id() == window.GetGUIID();
}

void CFriendDataMgr::MinimizeFriendChatWnd(FriendChatWnd* window)
{
    if (!window || !window->IsLiveM() || !HoldsFriendChatWnd(*window))
        return;
    // The name is copied before the window closes, since the bar needs it afterwards.
    const std::string name = window->GetPlayerName();
    // Forgotten before it is closed. From then on GetFriendChatWnd finds nothing for this partner,
    // so new lines make the bar twinkle.
    m_chatWindows.erase(name);
    window->CloseM();
    if (FriendChatMinWnd* bar = ChatMinWnd())
        bar->MinimizeWnd(name);
}

void CFriendDataMgr::FriendChatWndDelete(const std::string& name)
{
    const auto found = m_chatWindows.find(name);
    if (found == m_chatWindows.end())
        return;
    // A window that is already closing, such as one being destroyed, is only forgotten.
    FriendChatWnd* window = found->second.GetLive();
    // The live pointer is taken before this, as the handle goes with the entry. Erasing before
    // CloseM keeps a callback from the closing window from finding it here.
    m_chatWindows.erase(found);
    if (window)
        window->CloseM();
}

void CFriendDataMgr::ForgetFriendChatWnd(const FriendChatWnd& window)
{
    // A newer window for the same partner may have taken this one's place by now.
    if (HoldsFriendChatWnd(window))
        m_chatWindows.erase(window.GetPlayerName());
}

void CFriendDataMgr::FriendChatMiniWndDelete(const std::string& name)
{
    if (FriendChatMinWnd* bar = ChatMinWnd())
        bar->MiniWndDelete(name);
}

void CFriendDataMgr::TwinklingFriendChatWnd(const std::string& name)
{
    if (FriendChatMinWnd* bar = ChatMinWnd())
        bar->TwinklingWnd(name);
}

// Works as a toggle: an open friend window is closed, otherwise it is opened and filled with the
// player information.
void CFriendDataMgr::ShowHideFriendWindow()
{
    if (GetWnd<FriendWindow>()) {
        CloseWnd<FriendWindow>();
        return;
    }
    if (FriendWindow* window = ShowWnd<FriendWindow>())
        window->UpdatePlayerInfo();
}

void CFriendDataMgr::RecvAddFriendReq(const Proto::FriendAddReqVerify& message)
{
    const GameMainInterface* main = GetWnd<GameMainInterface>();
    // The name is the server's, and the wording a format: the checked formatter keeps the two apart.
    const std::string requester = message.roleName.Str();
    if (SysMsgWindow* lines = main ? main->GetSysMsgWindow() : nullptr)
        lines->AddContent(Text(kTextWantsToAddYou, StringHelper::convertGBKToUTF8(requester, true)));
    // The offer does not depend on the system line: it is made even when the main interface is not
    // open.
    OfferToAddBack(requester);
}

void CFriendDataMgr::OfferToAddBack(const std::string& requester)
{
    // The server has listed us with the requester already, and asks nothing: the added player is offered the other
    // half, unless the requester is listed here already, as a friend or as an enemy. The system line has said who
    // added us, so the question only asks.
    if (requester.empty() || GetFriendData(requester))
        return;
    const std::string shown = StringHelper::convertGBKToUTF8(PlainPlayerName(requester), true);
    // The box may be answered much later, so the lambda holds its own copy of the name and looks
    // the manager up again, doing nothing if it has gone. ReqForAddFriend then repeats its checks
    // against the list as it is at that moment.
    MessageBoxCL::Ask(Format(Wording("也将%s加为好友吗？"), shown), [requester] {
        if (CFriendDataMgr* friends = CFriendDataMgr::PeekInstance())
            friends->ReqForAddFriend(requester);
    });
}

void CFriendDataMgr::FriendChangeNtf(const Proto::FriendListChg& message)
{
    CFriendData data;
    FriendInfoToFriendDataItem(message.friend_, data);
    LuaEvent event;
    switch (message.changeType) {
    case Change::kAdded:
        AddFriendData(data);
        event = LuaEvent::FriendAdded;
        break;
    case Change::kRemoved:
        // Must come before DelFriend: the wording depends on the entry still held, which tells an
        // enemy from a friend.
        TellRemoved(data.name);
        DelFriend(false, data);
        event = LuaEvent::FriendRemoved;
        break;
    case Change::kUpdated:
        UpdateFriendData(data);
        event = LuaEvent::FriendUpdated;
        break;
    default:
        // An unknown change type leaves the lists alone and raises no script event, so `event` is
        // set whenever the call below is reached.
        return;
    }
    // Raised after the lists have changed, so a script that queries them in its handler finds the
    // new state. The name goes out in UTF-8.
    OnGameLuaEvent(event, StringHelper::convertGBKToUTF8(data.name, true), int{data.online}, int{data.relation});
}

// A partner whose window was minimised or never opened has no entry in m_chatWindows, so the text
// is not shown at once and the bar twinkles instead. The text is not lost, as it is recorded
// below.
void CFriendDataMgr::OnRecvFriendChatMsg(const std::string& name, const std::string& text)
{
    if (FriendChatWnd* chat = GetFriendChatWnd(name))
        chat->AddChatContent(name, "", text);
    else
        TwinklingFriendChatWnd(name);
    // The record needs the own role as receiver; without one the line is not kept. Saving at once
    // trims the file to the last kKeptInFile lines, while memory keeps them all.
    if (const CPlayer* self = GameSence::GetInstance()->GetSelfRole()) {
        const CFriendChatRecord record(name, self->GetPlayerName(), text, Tools::GetCurTime());
        CFriendChatRecordMgr::GetInstance()->AddRecord(record, true);
    }
    std::vector<std::string> parts;
    // The recent contacts take the part of the name before the first colon: "A:B" is listed as
    // "A". The chat window and the record use the full name.
    StringHelper::SplitStringBy(name, parts, ':');
    if (!parts.empty())
        AddToRecentContact(parts.front());
    // The lobby chat gets the line as well, but not during a match. This record is made for
    // display and is not added to the stored ones.
    if (MOBAManager::IsOn() && !GameStatus::GetInstance()->m_inMobaMatch) {
        if (MOBALobbyChatWindow* chat = GetWnd<MOBALobbyChatWindow>())
            chat->AddFriendChatContent(CFriendChatRecord(name, Tools::GetPlayerSelfName(), text, Tools::GetCurTime()));
    }
}

void CFriendDataMgr::RefreshFriendWindow() const
{
    if (FriendWindow* window = GetWnd<FriendWindow>())
        window->UpdateUI();
}

// A partner's chat can be an open window or an entry in the minimised bar, so both are removed;
// where there is none, the call does nothing for the window.
void CFriendDataMgr::CloseChatWith(const std::string& name)
{
    FriendChatWndDelete(name);
    FriendChatMiniWndDelete(name);
}
