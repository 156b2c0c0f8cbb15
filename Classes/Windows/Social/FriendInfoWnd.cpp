/*
 * Shows the details of one player and offers two ways to talk to them. The constructor sets the
 * fixed labels and asks the friends store for the details; the values stay blank until UpdateUI is
 * called with them. Both chat buttons close the card before they start the conversation.
 */
#include "Classes/Windows/Social/FriendInfoWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

namespace {

constexpr int kTextOffline = 199;
constexpr int kTextOnline = 198;
constexpr int kTextOnlineUnknown = 197;
constexpr int kTextInTeamOf = 475;
constexpr int kTextNotInTeam = 476;
constexpr struct {
    const char* label;
    int text;
} kLabels[] = {{"FamilyS", 204}, {"TitleS", 203}, {"IsOnlineS", 202}, {"MapS", 201}, {"TeamS", 200}};

constexpr RDPoint kPlace{300, 300};

}  // namespace

FriendInfoWnd::FriendInfoWnd(const std::string& playerName, const std::string& name, RDWndBaseCL* parent)
    : BackdropWnd(name, parent), m_playerName(playerName)
{
    Build("FriendInfoWnd");
    KeepOwnSize();
    Tools::ModifyWndProperty(this, Tools::kWndMove | Tools::kWndEscCloses | Tools::kWndDraggable, kPlace);
    if (auto* avatar = Child<RDWnd2DImageCL>("Avatar"))
        avatar->SetFitSize(true);
    for (const char* field : {"Name", "Sex", "Profession", "FamilyEdit", "TitleEdit", "MoodEdit", "RelationRateEdit",
                              "IsOnlineEdit", "MapEdit", "TeamEdit"})
        MakeLabel(field);
    for (const auto& [label, text] : kLabels)
        SetChildUtf8(label, Text(text));
    CloseOnTap("CloseBtn");
    OnTap("ChatBtn", &FriendInfoWnd::ChatBtn_OnLButtonUp);
    OnTap("PrivateChatBtn", &FriendInfoWnd::PrivateChatBtn_OnLButtonUp);
    CFriendDataMgr::GetInstance()->ReqForFriendDetail(playerName);
}

void FriendInfoWnd::UpdateUI(const CFriendDetailData& detail)
{
    // The name in the details replaces the one the card was opened with, so the chat buttons
    // address the player who is shown.
    m_playerName = detail.data.name;
    SetChildImage("Avatar", GetPlayerHeadImage(detail.portrait, detail.gender));
    SetChildGbk("Name", detail.data.name);
    SetChildUtf8("Sex", Tools::GetPlayerGender(detail.gender));
    SetChildUtf8("Profession", Tools::GetPlayerProfession(detail.job));
    SetChildGbk("FamilyEdit", detail.familyName);
    SetChildGbk("TitleEdit", detail.title);
    const uint8_t online = detail.data.online;
    // 0 is offline and 1 online; any other value gets the text for an unknown state.
    SetChildUtf8("IsOnlineEdit", Text(online == 0 ? kTextOffline : online == 1 ? kTextOnline : kTextOnlineUnknown));
    // Without a map name neither the map nor the team field is written. With one, a team of 3 puts
    // 3 into the team text.
    if (detail.mapName.empty())
        return;
    SetChildGbk("MapEdit", detail.mapName);
    SetChildUtf8("TeamEdit", detail.inTeam ? Text(kTextInTeamOf, int{detail.teamSize}) : Text(kTextNotInTeam));
}

void FriendInfoWnd::ChatBtn_OnLButtonUp()
{
    if (m_playerName.empty())
        return;
    // Copied first, because the name is a member of the card that is about to close.
    const std::string name = m_playerName;
    CloseM();
    CFriendDataMgr::GetInstance()->ShowFriendChatWnd(name);
}

void FriendInfoWnd::PrivateChatBtn_OnLButtonUp()
{
    if (m_playerName.empty())
        return;
    const std::string name = m_playerName;
    CloseM();
    Tools::StartPrivateChat(name);
}
