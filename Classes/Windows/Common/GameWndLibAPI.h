// The commands that buttons, keys, the host and scripts share. They send requests and open windows, and keep no state.
#pragma once

#include <string>

class ItemGUIData;
class RDWnd2DBaseCL;
class RDWnd2DItemCtrl;

class GameWndLibAPI {
public:
    // Windows (GameWndLibAPI_Windows.cpp). Each opens its window, or closes it when it is open.

    static void OnOpenPakage();
    static void OnFriendWindow();
    static void OnVIPWindow();
    static void OnPaymentWindow();
    static void OnQuestWindow();
    static void OnSettingWindow();
    static void OnFamilyWindow();
    static void OnEhanceRolePreperyWindow();
    static void OnGameMallWindow();
    static void OnAchieveWindow();
    static void OnTeamBtn();
    static void OnChatBlockBtn();
    static void OnCampaignWindow();
    static void OnRankWindow();
    static void OnGameSettingWindow();
    static void OnMailWindow();
    static void OnHeroPakageWindow();
    static void OnHeroPropWindow();
    static void OnHeroListWindow();
    /// These two only open.
    static void OnSkillWindow();
    static void OnRoleWindow();

    static void SetGUIAnimate(RDWnd2DBaseCL* window, bool show);

    // The player, its hero and the settings (GameWndLibAPI_Player.cpp)

    /// Hides or shows the players of the own guild, or all others.
    static void OnShowHide(bool ownGuild);
    static void SetHideRoleFlag(int flags);
    static void OnRide();
    static void OnSummonHero();
    static void OnChangeHeroState();
    static void OnSetHeroDefend();
    static void OnHeroLockTarget();
    static void OnHeroDoJoinHit();
    static void OnAttackMode();
    static void OnSoundMute();
    /// Shows the oldest waiting trade request, or else asks the player who stands face to face.
    static void OnTradeBtn();
    static void OnDealWithTeamInviteReq();
    /// Sets a GameBasicSetting::Switch, applies it and saves.
    static void BasicCheckChange(int bit, bool on);

    // Equipment (GameWndLibAPI_Equipment.cpp)

    static void PutPackageItemToRoleEquipment(int position, int packageIndex);
    static void PutPackageItemToHeroEquipment(int position, int packageIndex);
    /// These take a worn item off into the first free slot of the package.
    static void RoleEquimentOnRBtnUp(const ItemGUIData* item);
    static void RoleEquimentOnRBtnUp(RDWnd2DItemCtrl* cell);
    static void HeroEquimentOnRBtnUp(RDWnd2DItemCtrl* cell);
    static void RoleEquimentOnLBtnUp(RDWnd2DItemCtrl* cell);
    static void HeroEquimentOnLBtnUp(RDWnd2DItemCtrl* cell) { RoleEquimentOnLBtnUp(cell); }

    // Roles and the ways out of the game (GameWndLibAPI_Session.cpp)

    /// The name is GBK. False when it is refused, which the player is told.
    static bool CreateRole(const std::string& name, int job, int gender, int third, int fourth, int fifth);
    /// Logs out of the channel, if the build has one.
    static void ClearPlatformAccount();

    /// These two ask the player first.
    static void QuiteGame();
    static void QuiteToLogin();

    static void DoQuiteToServerSelect();
    static void DoQuiteToLogin();
    /// The application ends two seconds later.
    static void DoQuiteGame();
};
