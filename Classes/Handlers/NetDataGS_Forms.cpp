// The forms that the server opens by name, and its answers to those that the client submitted.
// A form that is not listed here is the scripts' business.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/App/GameStatus.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/DataMgr/CShowFromDataMgr.h"
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/Windows/Activity/GodsMagicBox.h"
#include "Classes/Windows/Activity/LuckyMagicBox.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Item/EnhanceChange.h"
#include "Classes/Windows/Item/EnhanceTransfer.h"
#include "Classes/Windows/Item/EquimentEnhance.h"
#include "Classes/Windows/Item/EquimentEnhance2.h"
#include "Classes/Windows/Item/EquimentIdentify.h"
#include "Classes/Windows/Item/HorseIdentify.h"
#include "Classes/Windows/Lock/DefendModifypsd.h"
#include "Classes/Windows/Lock/DefendPanel.h"
#include "Classes/Windows/Lock/DefendRemovepsd.h"
#include "Classes/Windows/Lock/DefendSetpsd.h"
#include "Classes/Windows/Lock/DefendUnlock.h"
#include "Classes/Windows/Quest/TaskOperationDlg.h"
#include "Classes/Windows/Trade/FixSellItemGUI.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/NpcConfig.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/GUIStringParse.h"
#include "QVGUI/RichText/RichEditScripData.h"

#include <charconv>

namespace {

struct ServerForm {
    std::string_view name;
    std::string_view window = {};  ///< The class of the window that it opens.
    /// What follows. The text is the form's payload, or the result of an answer; both are GBK.
    void (*action)(const std::string& text) = nullptr;
};

void PlacePackageBesideTalk(const std::string&)
{
    const RDWnd2DBaseCL* talk = GUIFormManager::GetInstance()->Find("NpcTalk");
    RDWnd2DBaseCL* package = GUIFormManager::GetInstance()->Find("Package");
    if (talk && package)
        package->SetPosM(talk->GetPosM().x + talk->GetSizeM().width, talk->GetPosM().y);
}

/// The form has just opened the window.
template <int mode>
void SetSaleMode(const std::string& payload)
{
    if (auto* window = GetWnd<FixSellItemGUI>())
        window->SetType(mode);
    PlacePackageBesideTalk(payload);
}
constexpr auto OpenToSell = SetSaleMode<FixSellItemGUI::kSell>;
constexpr auto OpenToRepair = SetSaleMode<FixSellItemGUI::kRepair>;
constexpr auto OpenToRepairSpecially = SetSaleMode<FixSellItemGUI::kSpecialRepair>;

void OpenPlayTimeNotice(const std::string&)
{
    LuaApi::Lua_OpenWindow(0, "FangChenMi.lua");
}

/// The form has just opened the box, or found it open.
template <class Box>
void DescribeBox(const std::string& payload)
{
    if (auto* box = GetWnd<Box>())
        box->UpdateMagicBox(payload);
}

/// Unless the desktop holds one already.
template <class Window>
void OpenOnDesktop(const std::string&)
{
    RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    if (!desktop->FindChildM(Window::kName))
        (new Window())->AttachNode();
}

/// To the lock dialog of that name, when it is open.
template <class Dialog>
void AnswerLockDialog(const std::string& result)
{
    if (auto* dialog = dynamic_cast<Dialog*>(RDGetWndDeskTop()->FindChildM(Dialog::kName)))
        dialog->OnResult(result.c_str());
}

/// "1#character" or "2#map#x#y".
void WalkAutomatically(const std::string& payload)
{
    std::string text = payload;
    StringHelper::erase(text, ' ');
    std::vector<std::string> pieces;
    CPP_AUX::SplitStringBy(text, pieces, '#');
    StringHelper::erase_empty_str(pieces);

    GUIPublicApi& api = *GUIPublicApi::GetInstance();
    if (pieces.size() == 2 && pieces[0] == "1")
        api.AutoFindPathByNPCKeyName(pieces[1], 0);
    else if (pieces.size() == 4 && pieces[0] == "2")
        api.AutoFindPathByMapPos(pieces[1], StringHelper::stringToInt(pieces[2]), StringHelper::stringToInt(pieces[3]));
}

void AskFamilyWar(const std::string&)
{
    CFamilyDataMgr::GetInstance()->OnRecv_FamilyWarShowFormNtf();
}

void AskCastleWar(const std::string&)
{
    CFamilyDataMgr::GetInstance()->OnRecv_CastleWarShowFormNtf();
}

/// The free form of a workbench: it stays open away from the character.
template <class Window>
void Release(const std::string&)
{
    if (auto* window = GetWnd<Window>())
        window->SetCloseWithNpc(false);
}

/// The payload is the package site of the identified mount.
void ReturnMount(const std::string& payload)
{
    constexpr int kFirstPackageSite = 22;
    auto* window = GetWnd<HorseIdentify>();
    if (payload.empty() || !window)
        return;
    // What is not a number counts as 0, which lies outside the package.
    int site = 0;
    std::from_chars(payload.data(), payload.data() + payload.size(), site);
    window->MoveToHorseCtrl(site - kFirstPackageSite);
}

void AskForMaster(const std::string&)
{
    CShowFromDataMgr::GetInstance()->ReqMaster();
}

void AskForPartner(const std::string&)
{
    CShowFromDataMgr::GetInstance()->ReqMarry();
}

void AnswerProposal(const std::string& payload)
{
    CShowFromDataMgr::GetInstance()->AckMarry(payload);
}

constexpr ServerForm kForms[] = {
    {"精炼表单", "EquimentEnhance"},
    {"精炼表单Ex", "EquimentEnhance", Release<EquimentEnhance>},
    {"精炼表单2", "EquimentEnhance2"},
    {"精炼表单2Ex", "EquimentEnhance2", Release<EquimentEnhance2>},
    {"鉴定表单", "EquimentIdentify"},
    {"鉴定表单Ex", "EquimentIdentify", Release<EquimentIdentify>},
    {"精炼转移表单", "EnhanceTransfer"},
    {"精炼转移表单Ex", "EnhanceTransfer", Release<EnhanceTransfer>},
    {"精炼改变表单", "EnhanceChange"},
    {"精炼改变表单Ex", "EnhanceChange", Release<EnhanceChange>},
    {"开光表单", "HorseIdentify"},
    {"开光表单Ex", "HorseIdentify", Release<HorseIdentify>},
    {"开光成功表单", {}, ReturnMount},
    {"归元表单", "HorseRestore"},

    {"仓库", "WareHouse"},
    {"高级仓库", "AdvWareHouse"},
    {"交易行表单", "DealerWnd"},
    {"卖出物品表单", "FixSellItemGUI", OpenToSell},
    {"修理表单", "FixSellItemGUI", OpenToRepair},
    {"特殊修理表单", "FixSellItemGUI", OpenToRepairSpecially},
    {"天机宝箱大转盘", "GodsMagicBox", DescribeBox<GodsMagicBox>},
    {"幸运转盘", "LuckyMagicBox", DescribeBox<LuckyMagicBox>},

    {"行会战申请表单", {}, AskFamilyWar},
    {"攻城战申请表单", {}, AskCastleWar},
    {"拜师表单", {}, AskForMaster},
    {"求婚表单", {}, AskForPartner},
    {"结婚表单", {}, AnswerProposal},
    {"帐号安全", {}, OpenOnDesktop<DefendPanel>},
    {"账号安全", {}, OpenOnDesktop<DefendPanel>},
    {"解锁", {}, OpenOnDesktop<DefendUnlock>},

    {"防沉迷表单", {}, OpenPlayTimeNotice},
    {"自动寻路表单", {}, WalkAutomatically},

    // These two have no effect, and do not reach the scripts either.
    {"行会仓库"},
    {"玩家行会贡献值"},
};

/// The template of the character that a link names; 0 for none.
uint32_t NpcOfLink(const std::string& markup)
{
    RichEditScripData link;
    GUIStringParse::ParseControlCode(markup, link);
    const std::string keyName = GUIPublicApi::GetInstance()->GetNPCLinkKeyName(&link);
    const DATA::NpcConfig* table = DBManager::GetInstance()->GetNPCConfig();
    const DATA::Npc* npc = table && !keyName.empty() ? table->GetByKeyName(keyName) : nullptr;
    return npc ? npc->id : 0;
}

/// Goes on with what the link was followed for, unless the result tells of a failure.
void FinishTeleport(const std::string& result)
{
    constexpr uint32_t kAttackDelayMs = 1000;
    if (!result.empty())
        return;

    QuestData& quests = *QuestData::GetInstance();
    const QuestNextAutoMoveData move = quests.GetNextAutoMoveData();
    if (move.moveType == QuestNextAutoMoveData::kOpenAfterTeleport) {
        quests.ClearNextAutoMoveData();
        TaskOperationDlg::Open(move.questId, quests.IsQuestReady(move.questId) ? kQuestFinish : kQuestAwait,
                               NpcOfLink(move.target));
        return;
    }
    if (std::exchange(GameStatus::GetInstance()->m_taskAutoAttack, false) && GameSence::GetInstance()->GetSelfRole())
        LuaApi::Lua_AddDelayTask("OnTaskAutoAttack()", kAttackDelayMs, 1);
}

void ShowMountResult(const std::string& result)
{
    if (auto* window = GetWnd<HorseIdentify>())
        window->OnIdentifyResult(result.empty());
}

void ShowChangeResult(const std::string& result)
{
    if (auto* window = GetWnd<EnhanceChange>())
        window->OnSubmitFormResult(result.empty());
}

constexpr ServerForm kAnswers[] = {
    {"开光表单", {}, ShowMountResult},
    {"精炼改变表单", {}, ShowChangeResult},
    {"设置密码", {}, AnswerLockDialog<DefendSetpsd>},
    {"解锁", {}, AnswerLockDialog<DefendUnlock>},
    {"取消密码保护", {}, AnswerLockDialog<DefendRemovepsd>},
    {"修改密码", {}, AnswerLockDialog<DefendModifypsd>},
    {"超链接传送", {}, FinishTeleport},
};

/// False when the GBK name is not among them.
bool RunForm(std::span<const ServerForm> forms, std::string_view name, const std::string& text)
{
    const auto form = std::ranges::find_if(forms, [name](const ServerForm& row) { return Gbk(row.name) == name; });
    if (form == forms.end())
        return false;
    GUIFormManager::GetInstance()->ShowWndByClassName(form->window);
    if (form->action)
        form->action(text);
    return true;
}

}  // namespace

void NetDataGS::OnRecv_ShowFormNtf(Proto::ShowFormNtf& message)
{
    const std::string_view data = message.data.Chars(message.dataLength);
    std::string payload(data);
    if (message.compressed) {
        if (!Uncompr(data, payload))
            return;
        payload.resize(std::min(payload.size(), payload.find('\0')));
    }
    // Most forms come in GBK, but those that a client names by the bytes of its UTF-8 come back in UTF-8, so these are
    // converted only when they are not UTF-8 already.
    if (!RunForm(kForms, message.formName, payload)) {
        OnGameLuaEvent(LuaEvent::ServerForm, StringHelper::convertGBKToUTF8(message.formName),
                       StringHelper::convertGBKToUTF8(payload));
    }
}

void NetDataGS::OnRecv_SubmitFormAck(Proto::SubmitFormAck& message)
{
    const std::string result = message.result.Str();
    if (!RunForm(kAnswers, message.formName, result))
        OnGameLuaEvent(LuaEvent::ServerFormResult, StringHelper::convertGBKToUTF8(message.formName), result);
}

void NetDataGS::OnRecv_SubmitFormAck2(Proto::SubmitFormAck2& message)
{
    GameStatus::GetInstance()->m_formCheck = message.checkData;
    if (message.formName.View() != Gbk("行会"))
        OnRecv_SubmitFormAck(message);
}
