/*
 * Turns the server's error codes and notices into prompts, chat lines, boxes and the banner. An
 * error first goes to the scripts, then splits on CNetMgr's hero flag: the hero's errors show item
 * refusals only, while the player's pass through item notices, item refusals, the blow counters
 * and at last a plain prompt. The order matters, because each stage takes the codes it handles
 * away from the next. Text that is put on screen here is converted from GBK to UTF-8 first.
 */
#include "Classes/Handlers/NetDataGL.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/ObjectKind.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CAnnPlayDataMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Hud/SysAnnWindow.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/CErrInfo.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/NoticeMessages.h"

namespace {

constexpr int kTextPlayersBag = 357;
constexpr int kTextHerosBag = 358;
// Counted in bytes, not characters. A notice of 255 bytes loses its last one, and one of 254 stays
// whole.
constexpr size_t kMaxNoticeLength = 254;

/// The codes that mean more than a prompt.
enum ErrorCode : int32_t {
    // It lies within 1000 to 1007, so IsItemRefusal takes it and the switch in OnPlayerError does
    // not see it. 1022 falls between the single codes 1021 and 1025 and does reach the switch.
    kBagFull = 1001,
    kItemNotPickable = 1022,
    kFireCountUp = 1116,
    kFireCountDown = 1117,
    kGongShaCountUp = 1120,
    kGongShaCountDown = 1121,
    kGongShaCountCleared = 1124,
    kNotEnoughIngots = 3001,
    kRechargeNeeded = 3002,
    kNotInAFamily = 3502,
};

// Both ends belong to the range: with 1000 and 1007, 1007 passes and 1008 does not.
bool InRange(int32_t code, int32_t first, int32_t last)
{
    return code >= first && code <= last;
}

/// A refused item request, of the player or the hero.
bool IsItemRefusal(int32_t code)
{
    return InRange(code, 1000, 1007) || code == 1021 || code == 1025 || code == 1029;
}

/// Those that may name the item in a chat line instead.
bool IsItemNotice(int32_t code)
{
    return InRange(code, 1075, 1077);
}

// Wider than the hero's set: 1076 or 1088 is an item refusal for the player, but is not shown for
// the hero.
bool IsPlayerItemRefusal(int32_t code)
{
    return IsItemRefusal(code) || IsItemNotice(code) || InRange(code, 1087, 1089);
}

void ShowPrompt(int32_t code, const std::string& extraText = {})
{
    Tools::ShowMessage(code, extraText.empty() ? nullptr : extraText.c_str());
}

void ShowItemRefusal(const Proto::ErrorAck& error)
{
    std::string extraText;
    if (error.errorCode == kBagFull) {
        // The object id tells whose bag is full. Any id other than the player's own is taken for
        // the hero's.
        const bool aboutPlayer = error.objectId == GameSence::GetInstance()->GetPlayerSelfID();
        extraText =
            Text(aboutPlayer ? kTextPlayersBag : kTextHerosBag) + StringHelper::convertGBKToUTF8(error.errorText, true);
    }
    ShowPrompt(error.errorCode, extraText);
    // So that the cells stop waiting for the request.
    GameItemData::GetInstance()->InvalidateGUIData();
}

/// False when the error is about no item that the client knows.
bool ShowItemNotice(const Proto::ErrorAck& error)
{
    const Proto::ITEM_INFO* item = GameItemData::GetInstance()->GetItemInfoByID(error.objectId);
    // Both checks are needed, as the id comes from the server. On false the caller still shows the
    // error, since IsPlayerItemRefusal covers the notice codes too.
    if (!item || GetObjectKind(error.objectId) != ObjectKind::Item)
        return false;
    // Name and wording are joined while both are GBK and converted once as a whole.
    Tools::AddTempSystemInfo(StringHelper::convertGBKToUTF8(
        Format("[%s]%s", item->itemName.Str(), CErrInfo::GetWording(error.errorCode)), true));
    return true;
}

void CountChargedBlows(int32_t code)
{
    constexpr std::pair<ErrorCode, void (CPlayerSelf::*)()> kCounters[] = {
        {kFireCountUp, &CPlayerSelf::AddFireCount},
        {kFireCountDown, &CPlayerSelf::SubFireCount},
        {kGongShaCountUp, &CPlayerSelf::AddGongShaCount},
        {kGongShaCountDown, &CPlayerSelf::SubGongShaCount},
        {kGongShaCountCleared, &CPlayerSelf::ClearGongShaCount},
    };
    // There may be no player in the scene yet. The counters are then left alone, but the error is
    // still shown as usual.
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    for (const auto& [counted, count] : kCounters) {
        if (player && counted == code)
            ((*player).*count)();
    }
}

void OnPlayerError(const Proto::ErrorAck& error)
{
    const int32_t code = error.errorCode;
    if (IsItemNotice(code) && ShowItemNotice(error))
        return;
    if (IsPlayerItemRefusal(code)) {
        ShowItemRefusal(error);
        return;
    }

    // Runs before the switch because the fire codes return there without a prompt. The GongSha
    // codes match no case, so they count and also show their prompt.
    CountChargedBlows(code);
    switch (code) {
    case kFireCountUp:
    case kFireCountDown:
        return;
    case kNotEnoughIngots:
    case kRechargeNeeded:
        // When this kind of box is not wanted, the plain prompt takes its place, so the player
        // still learns why the request failed.
        if (!MessageBoxCL::GetNeedShow(MessageBoxCL::kPayment))
            break;
        MessageBoxCL::Show(
            Format(Wording("%s，是否立即充值?"), StringHelper::convertGBKToUTF8(CErrInfo::GetWording(code), true)),
            MessageBoxCL::kPayment, MessageBoxCL::kOkCancel);
        return;
    case kItemNotPickable:
        GameSence::GetInstance()->InsertDirtyItem(error.objectId);
        break;
    }
    ShowPrompt(code);
}

void CutNotice(Proto::Text<256>& text)
{
    text = text.View().substr(0, kMaxNoticeLength);
}

}  // namespace

void NetDataGL::OnRecv_ErrorAck(Proto::ErrorAck& message)
{
    // Dropped ahead of the Lua events, so neither the player's nor the hero's script hears of it.
    if (message.errorCode == kNotInAFamily)
        return;
    if (!CNetMgr::GetInstance()->IsHeroPackage()) {
        OnGameLuaEvent(LuaEvent::PlayerError, message.errorCode);
        OnPlayerError(message);
        return;
    }
    OnGameLuaEvent(LuaEvent::HeroError, message.errorCode);
    if (IsItemRefusal(message.errorCode))
        ShowItemRefusal(message);
}

void NetDataGL::OnRecv_TopMsgNtf(Proto::TopMsgNtf& message)
{
    if (!GameStatus::GetInstance()->m_inGame)
        return;
    CutNotice(message.text);
    // The window is looked up again after it is opened, and the notice is dropped if there is
    // still none.
    if (!GetWnd<SysAnnWindow>())
        ShowWnd<SysAnnWindow>();
    if (SysAnnWindow* banner = GetWnd<SysAnnWindow>())
        banner->OnRecv_CSSysMsgNtf(message);
}

void NetDataGL::OnRecv_BottomMsgNtf(Proto::BottomMsgNtf& message)
{
    CutNotice(message.text);
    const std::string line = StringHelper::convertGBKToUTF8(message.text.View(), true);
    const auto& colors = GUIFormManager::GetInstance()->GetColorMap();
    // Both keys must be known, because at() throws on a missing one. With only one of them known,
    // the line appears in the default colours.
    if (colors.contains(message.colorKey1) && colors.contains(message.colorKey2))
        Tools::AddTempSystemInfo(line, colors.at(message.colorKey1), colors.at(message.colorKey2));
    else
        Tools::AddTempSystemInfo(line);
}

void NetDataGL::OnRecv_PopDlgMsgNtf(Proto::PopDlgMsgNtf& message)
{
    MessageBoxCL::Show(StringHelper::convertGBKToUTF8(message.text.View(), true))->SetIsESCClose(true);
}

void NetDataGL::OnRecv_BoardMsgNtf(Proto::BoardMsgNtf& message)
{
    CAnnPlayDataMgr::GetInstance()->OnRecv_BoardMsgNtf(message);
}
