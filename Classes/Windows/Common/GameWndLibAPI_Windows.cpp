// The commands that open and close windows.
#include "Classes/Windows/Common/GameWndLibAPI.h"

#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/HeroGUI.h"
#include "Classes/Windows/Social/FriendWindow.h"
#include "Classes/Windows/Social/MailListWnd.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/ZCallBackMgr.h"
#include "Foundation/Text/Gbk.h"
#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

// Callers take true to mean that the window is now open, and fill it only then; most handlers need
// nothing more and drop the result.
bool Toggle(std::string_view className)
{
    return GUIFormManager::GetInstance()->ToggleWnd(className);
}

// A GUID of 0 stands for having no hero.
bool HasHero()
{
    return GameSence::GetInstance()->GetPlayerHeroGUID() != 0;
}

}  // namespace

void GameWndLibAPI::OnOpenPakage()
{
    Toggle("Package");
}

void GameWndLibAPI::OnVIPWindow()
{
    Toggle("VipWnd");
}

void GameWndLibAPI::OnPaymentWindow()
{
    Toggle("PaymentWnd");
}

void GameWndLibAPI::OnQuestWindow()
{
    Toggle("QuestDlg");
}

void GameWndLibAPI::OnSettingWindow()
{
    Toggle("SystemSet");
}

void GameWndLibAPI::OnEhanceRolePreperyWindow()
{
    Toggle("EnhanceProperty");
}

void GameWndLibAPI::OnGameMallWindow()
{
    Toggle("GameMall");
}

void GameWndLibAPI::OnAchieveWindow()
{
    Toggle("AchieveWnd");
}

void GameWndLibAPI::OnTeamBtn()
{
    Toggle("TeamWnd");
}

void GameWndLibAPI::OnChatBlockBtn()
{
    Toggle("ChatBlockListWnd");
}

void GameWndLibAPI::OnCampaignWindow()
{
    Toggle("Campaign");
}

void GameWndLibAPI::OnRankWindow()
{
    Toggle("RankWnd");
}

void GameWndLibAPI::OnGameSettingWindow()
{
    Toggle("GameSettingDlg");
}

void GameWndLibAPI::OnFriendWindow()
{
    // The player's data is refreshed only on opening; the tap that closes the window skips it.
    if (Toggle("FriendWindow")) {
        if (FriendWindow* window = GetWnd<FriendWindow>())
            window->UpdatePlayerInfo();
    }
}

void GameWndLibAPI::OnFamilyWindow()
{
    // Without a family the tap does not reach Toggle, so no window opens.
    if (CFamilyDataMgr::GetInstance()->CheckHasFamily(true))
        Toggle("FamilyWnd");
}

void GameWndLibAPI::OnMailWindow()
{
    // The hint is cleared on each tap, whether it opens or closes the list.
    ZCallBackMgr::s_instance.ClearCallBack("New Mail Hint");
    if (Toggle("MailListWnd")) {
        if (auto* window = GUIFormManager::GetInstance()->Get<MailListWnd>())
            window->UpdateUI();
    }
}

void GameWndLibAPI::OnSkillWindow()
{
    GUIFormManager::GetInstance()->ShowWndByName("技能");
}

void GameWndLibAPI::OnRoleWindow()
{
    GUIFormManager::GetInstance()->ShowWndByName("人物面板");
}

// Without a hero the tap does nothing at all, so it does not close a window that is already open
// either.
void GameWndLibAPI::OnHeroPakageWindow()
{
    if (HasHero())
        Toggle("HeroPackage");
}

void GameWndLibAPI::OnHeroPropWindow()
{
    if (!HasHero())
        return;
    // Open at another page, it turns to the first; only at the first does it close.
    if (HeroGUI* panel = GUIFormManager::GetInstance()->Get<HeroGUI>();
        panel && panel->IsLiveM() && panel->GetActivePageIdx() != HeroGUI::kProperty)
        panel->SelectPage(HeroGUI::kProperty);
    else
        Toggle("HeroGUI");
}

// A toggle made by hand, because this list is a form generated through Lua and does not go through
// Toggle. The desktop is searched by the GBK form of the name, while Lua_GenForm gets the literal
// as it stands.
void GameWndLibAPI::OnHeroListWindow()
{
    const std::string name = "英雄列表";
    RDWndBaseCL* list = RDGetWndDeskTop()->FindChildM(Gbk(name));
    // A list that is found but no longer live counts as closed, so a new one is generated.
    if (list && list->IsLiveM())
        list->CloseM();
    else
        LuaApi::Lua_GenForm(name);
}

// A null window is ignored. On showing, the LoadedTexture is a temporary built only for its
// effect, the loading of the window's image, and is dropped at once; hiding needs no image and
// skips it.
void GameWndLibAPI::SetGUIAnimate(RDWnd2DBaseCL* window, bool show)
{
    if (!window)
        return;
    window->SetVisibleM(show);
    if (show)
        LoadedTexture(RDGetUIManager()->GetCanvas(), window->GetImageID());  // starts its loading
}
