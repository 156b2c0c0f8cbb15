/*
 * Runs a trade between two players from request to close. An incoming request waits in the
 * callback queue under the requester's id until it is shown or refused. Once the server opens the
 * trade, the ItemExchange window stands for it, and arrange, gold, lock and confirm notices that
 * find no window interrupt it. The notices also set the lock and confirm flags, which must be
 * cleared between trades, since the closing notice reads them to tell a completed trade from a
 * broken one.
 */
#include "Classes/DataMgr/CTradeP2PDataMgr.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/ObjectKind.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Quest/TaskOperationDlg.h"
#include "Classes/Windows/Trade/ItemExchange.h"
#include "Classes/Windows/Trade/NpcShop.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/TradeMessages.h"

namespace {

constexpr int kPromptTradeClosed = 100064;
constexpr int kPromptTooFar = 100072;
constexpr int kPromptNotAround = 100144;
constexpr int kPromptNotAlive = 100145;

constexpr int kTextInviteNotHere = 373;
constexpr int kTextAskedBefore = 375;
constexpr int kTextAskedAfter = 376;
constexpr int kTextRequestSent = 377;
constexpr int kTextEndedWithSession = 11501;
constexpr int kTextTradingAlready = 378;
constexpr int kTextTradingWithThem = 379;
constexpr int kTextRefused = 496;

constexpr int kSystemLine = 1;

ZCallBackMgr& Queue()
{
    return ZCallBackMgr::s_instance;
}

ItemExchange* Window()
{
    return GetWnd<ItemExchange>();
}

void SendAnswer(uint64_t requester, uint8_t answer)
{
    auto response = MakeMessage<Proto::TradeP2PResponse>();
    response.requesterId = requester;
    response.accept = answer;
    CNetMgr::GetInstance()->SendPkg(response);
}

/// The prompt that stops a trade with `target`, or 0.
int CheckPartner(uint64_t target)
{
    if (!Tools::IsTarRoleAround(target))
        return kPromptNotAround;
    if (!Tools::IsTarAndSelfAlive(target))
        return kPromptNotAlive;
    const int distance = Tools::GetPlayerGridDisToSelf(target);
    // A negative distance is refused like one beyond kMaxDistance; kMaxDistance itself is still
    // allowed.
    if (distance < 0 || distance > CTradeP2PDataMgr::kMaxDistance)
        return kPromptTooFar;
    return 0;
}

bool IsSelf(uint64_t id)
{
    return id == GameSence::GetInstance()->GetPlayerSelfID();
}

}  // namespace

void CTradeP2PDataMgr::DoTradeP2PRequest(uint64_t target)
{
    // An open window means that a trade is under way, so no second request goes out. The text
    // tells whether it is with this same player.
    if (ItemExchange* window = Window()) {
        const int text = target == window->GetTarPlayerID() ? kTextTradingWithThem : kTextTradingAlready;
        MessageBoxCL::Show(Text(text))->SetIsESCClose(true);
        return;
    }
    // Targets that cannot trade are ignored without a prompt: none at all, anything but a player,
    // a hero, and the own player.
    if (target == 0 || GetObjectKind(target) != ObjectKind::Player || IsHeroGUID(target) || IsSelf(target))
        return;
    if (const int prompt = CheckPartner(target)) {
        Tools::ShowMessage(prompt);
        return;
    }
    auto request = MakeMessage<Proto::TradeP2PRequest>();
    request.targetId = target;
    CNetMgr::GetInstance()->SendPkg(request);
    Tools::ShowTypeMessage(kSystemLine, GbkText(kTextRequestSent));
}

// Closing the window alone would leave the server uninformed, so the close request goes with it.
void CTradeP2PDataMgr::InterruptTradeP2P()
{
    SendClose();
    CloseWnd<ItemExchange>();
}

void CTradeP2PDataMgr::SendArrange(uint8_t direction, uint64_t itemGuid)
{
    auto request = MakeMessage<Proto::TradeP2PArrange>();
    request.arrangeType = direction;
    request.itemGuid = itemGuid;
    CNetMgr::GetInstance()->SendPkg(request);
}

void CTradeP2PDataMgr::SendGold(int64_t amount)
{
    auto request = MakeMessage<Proto::TradeP2PGold>();
    request.gold = amount;
    CNetMgr::GetInstance()->SendPkg(request);
}

void CTradeP2PDataMgr::SendLock(uint8_t state)
{
    auto request = MakeMessage<Proto::TradeP2PLock>();
    request.lockState = state;
    CNetMgr::GetInstance()->SendPkg(request);
}

void CTradeP2PDataMgr::SendConfirm()
{
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::TradeP2PConfirme>());
}

void CTradeP2PDataMgr::SendClose()
{
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::TradeP2PClose>());
}

void CTradeP2PDataMgr::ResetTradeP2P()
{
    m_selfConfirmed = m_partnerConfirmed = m_selfLocked = m_partnerLocked = false;
}

void CTradeP2PDataMgr::OnRecv_TradeP2PRequestNtf(const Proto::TradeP2PRequestNtf& message)
{
    const uint64_t requester = message.requesterId;
    const std::string name = message.requesterName.Str();
    const std::string key = std::to_string(requester);
    // A repeated request is not queued twice, but Lua is told again. The key is the id as decimal
    // text, which stoull turns back when the oldest entry is refused.
    if (Queue().GetCallBackCount(kRequestQueue, key) == 0) {
        CallBackFunData entry;
        entry.m_subKey = key;
        entry.m_action = [requester, name](void*) { return OnCallBack_TradeP2PRequestNtf(requester, name); };
        Queue().AddCallBack(kRequestQueue, entry);
        // The new entry is counted already, so past the limit the oldest gives way to the
        // newcomer.
        if (Queue().GetCallBackCount(kRequestQueue) > kMaxQueuedRequests) {
            const CallBackFunData oldest = Queue().PopNextCallBack(kRequestQueue);
            SendAnswer(std::stoull(oldest.m_subKey), 0);
        }
    }
    OnGameLuaEvent(LuaEvent::TradeRequested, key, StringHelper::convertGBKToUTF8(name, true));
}

bool CTradeP2PDataMgr::OnCallBack_TradeP2PRequestNtf(uint64_t requester, const std::string& name)
{
    // The handlers keep copies, as the player may answer after this call has returned. An answer
    // that comes when the manager is gone is dropped.
    const auto answer = [requester, name](bool accept) {
        if (CTradeP2PDataMgr* trades = CTradeP2PDataMgr::PeekInstance())
            trades->TradeP2PRequestNtfOKCancel(requester, name, accept);
    };
    MessageBoxCL::Ask(
        Text(kTextAskedBefore) + StringHelper::convertGBKToUTF8(name, true) + Text(kTextAskedAfter),
        [answer] { answer(true); }, [answer] { answer(false); });
    // The entry goes once the box is shown, not once it is answered, so a later request from the
    // same player can queue again.
    Queue().ClearCallBack(kRequestQueue, std::to_string(requester));
    return true;
}

void CTradeP2PDataMgr::TradeP2PRequestNtfOKCancel(uint64_t requester, const std::string& name, bool accept)
{
    if (accept) {
        // Checked at the moment of the answer, because the requester may have moved off or died
        // since asking. If so, the acceptance turns into a refusal: the prompt gives the reason,
        // and 0 is sent instead of 1.
        const int prompt = CheckPartner(requester);
        if (prompt == 0) {
            SendAnswer(requester, 1);
            return;
        }
        Tools::ShowMessage(prompt);
    }
    Tools::AddTempSystemInfo(Text(kTextRefused, StringHelper::convertGBKToUTF8(name, true)));
    SendAnswer(requester, 0);
}

void CTradeP2PDataMgr::SendResponse(uint64_t requester, uint8_t answer)
{
    Queue().PopNextCallBack(kRequestQueue);
    // The answer is sent while the requester is still a player in the scene; otherwise a box tells
    // the player and nothing is sent.
    if (GetObjectKind(requester) == ObjectKind::Player && !IsHeroGUID(requester) &&
        GameSence::GetInstance()->GetOtherPlayer(requester)) {
        SendAnswer(requester, answer);
        return;
    }
    MessageBoxCL::Show(Text(kTextInviteNotHere))->SetIsESCClose(true);
}

void CTradeP2PDataMgr::OnRecv_TradeP2POpenNtf(const Proto::TradeP2POpenNtf& message)
{
    // Confirmations left from an earlier trade would make the next close look like a completed
    // one.
    ResetTradeP2P();
    ItemExchange* window = ShowWnd<ItemExchange>();
    CloseWnd<TaskOperationDlg>();
    CloseWnd<NpcShop>();
    // Without the window the player could not act, so the trade is called off at once.
    if (!window) {
        InterruptTradeP2P();
        return;
    }
    // The own player may be on either side of the message, so the partner is the one with the
    // other id.
    if (IsSelf(message.playerId1))
        window->SetTarPlayerInfo(message.playerId2, message.playerName2.Str());
    else
        window->SetTarPlayerInfo(message.playerId1, message.playerName1.Str());
}

void CTradeP2PDataMgr::OnRecv_TradeP2PArrangeNtf(const Proto::TradeP2PArrangeNtf& message)
{
    if (ItemExchange* window = Window())
        window->ItemExchangeArrange(message);
    else
        InterruptTradeP2P();
}

void CTradeP2PDataMgr::OnRecv_TradeP2PGoldNtf(const Proto::TradeP2PGoldNtf& message)
{
    if (ItemExchange* window = Window())
        window->SetPlayerGold(message.playerId, message.gold);
    else
        InterruptTradeP2P();
}

void CTradeP2PDataMgr::OnRecv_TradeP2PLockNtf(const Proto::TradeP2PLockNtf& message)
{
    ItemExchange* window = Window();
    if (!window) {
        InterruptTradeP2P();
        return;
    }
    const bool locked = message.lockState != 0;
    window->Lock(message.playerId, locked);
    const bool self = IsSelf(message.playerId);
    (self ? m_selfLocked : m_partnerLocked) = locked;
    // Lua gets 1 for the own side and 2 for the partner's: a partner who unlocks gives 2 and 0.
    OnGameLuaEvent(LuaEvent::TradeLocked, self ? 1 : 2, locked ? 1 : 0);
    // Unlocking withdraws that side's confirmation, so a close that follows is not taken for a
    // completed trade.
    if (!locked)
        (self ? m_selfConfirmed : m_partnerConfirmed) = false;
    // Comes after the flags have changed, so that the window learns the new state.
    window->CanConfirm(BothLocked());
}

void CTradeP2PDataMgr::OnRecv_TradeP2PConfirmeNtf(const Proto::TradeP2PConfirmeNtf& message)
{
    ItemExchange* window = Window();
    if (!window) {
        InterruptTradeP2P();
        return;
    }
    (IsSelf(message.playerId) ? m_selfConfirmed : m_partnerConfirmed) = true;
    window->Confirm(message.playerId, message.param1 != 0);
}

void CTradeP2PDataMgr::OnSessionLost()
{
    // No window means no trade to end. The window is later closed without SendClose, as the
    // session that would carry it is lost.
    if (!GetWnd<ItemExchange>())
        return;
    // In the chat, where it stays: the notice of the lost session covers the screen meanwhile.
    Tools::ShowTypeMessage(kSystemLine, GbkText(kTextEndedWithSession));
    ResetTradeP2P();
    CloseWnd<ItemExchange>();
}

void CTradeP2PDataMgr::OnRecv_TradeP2PCloseNtf(const Proto::TradeP2PCloseNtf&)
{
    // The message itself is not read: the trade counts as completed when both sides have
    // confirmed, and with one confirmation or none it is reported as closed. The flags must be
    // read before the reset below.
    if (m_selfConfirmed && m_partnerConfirmed) {
        // Beside the line of the request, which would otherwise be the last word on the trade.
        Tools::ShowTypeMessage(kSystemLine, GbkWording("交易完成。"));
        OnGameLuaEvent(LuaEvent::TradeCompleted);
    } else
        Tools::ShowMessage(kPromptTradeClosed);
    ResetTradeP2P();
    CloseWnd<ItemExchange>();
}
