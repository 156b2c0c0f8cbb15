/*
 * Builds a popup of actions on one chat sender and carries out the one clicked. The sender's name
 * must be set before the popup is shown, since the click handler works from the stored name and
 * takes nothing but the item number from the event. The work itself is handed to the chat window
 * and the data managers.
 */
#include "Classes/Windows/Social/ChatWindowMenu.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kTextNameCopied = 69;
constexpr int kCopiedLineColor = 23;
/// Item i shows text kFirstItemText - i.
constexpr int kFirstItemText = 310;

}  // namespace

ChatWindowMenu::ChatWindowMenu(const std::string& name) : DesktopMenu(name, kItemImage)
{
    // The index doubles as the item's id, so it must match the Item enum, which runs from 0
    // without gaps.
    for (int item = 0; item < kItemCount; ++item)
        AddMenuItem(item, Text(kFirstItemText - item));
}

void ChatWindowMenu::OnMenuItemClick(const EventDataD& event)
{
    ChatWindow* chat = ChatWindow::Find();
    if (!chat || m_playerName.empty())
        return;
    switch (event.m_lParam) {
    case kPrivateChat:
        chat->StartPrivateChat(m_playerName);
        break;
    case kPlayerCard: {
        // The player's own name raises no request.
        if (m_playerName == Tools::GetPlayerSelfName())
            break;
        CFriendDataMgr::ReqForPlayerInfo(m_playerName);
        break;
    }
    case kTeamInvite:
        CTeamDataMgr::GetInstance()->TeamCatchReq(m_playerName);
        break;
    case kFamilyInvite:
        CFamilyDataMgr::GetInstance()->FamilyInviteReqSend(m_playerName);
        break;
    case kCopyName:
        Tools::AddTempSystemInfo(Text(kTextNameCopied), RDColor::COLORTABLE[0], RDColor::COLORTABLE[kCopiedLineColor]);
        break;
    default:
        break;
    }
}
