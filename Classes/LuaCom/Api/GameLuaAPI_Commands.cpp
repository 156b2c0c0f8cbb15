// The commands of the head-up display's buttons.
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"

LUA_TOPIC(GameLuaAPI_Commands)
{
// The macro uses one word as both the script's name and the C++ function: COMMAND(OnRide) becomes
// cl.Def("OnRide", GameWndLibAPI::OnRide). Renaming a function therefore renames it for the
// scripts too, so odd spellings have to stay.
#define COMMAND(name) cl.Def(#name, GameWndLibAPI::name)
    COMMAND(OnOpenPakage);
    COMMAND(OnFriendWindow);
    COMMAND(OnSkillWindow);
    COMMAND(OnMailWindow);
    COMMAND(OnQuestWindow);
    COMMAND(OnSettingWindow);
    COMMAND(OnFamilyWindow);
    COMMAND(OnEhanceRolePreperyWindow);
    COMMAND(OnGameMallWindow);
    COMMAND(OnPaymentWindow);
    COMMAND(OnVIPWindow);
    COMMAND(OnRoleWindow);
    COMMAND(OnAchieveWindow);
    COMMAND(OnCampaignWindow);
    COMMAND(OnRankWindow);
    COMMAND(OnTradeBtn);
    COMMAND(OnTeamBtn);
    COMMAND(OnAttackMode);
    COMMAND(OnHeroListWindow);
    COMMAND(OnHeroPakageWindow);
    COMMAND(OnHeroPropWindow);
    COMMAND(OnSummonHero);
    COMMAND(OnHeroLockTarget);
    COMMAND(OnHeroDoJoinHit);
    COMMAND(OnChangeHeroState);
    COMMAND(OnSetHeroDefend);
    COMMAND(OnRide);
    COMMAND(OnGameSettingWindow);
    COMMAND(OnChatBlockBtn);
    COMMAND(OnDealWithTeamInviteReq);
#undef COMMAND
    // Scripts call this one without an argument and false is filled in; OnShowHideEx lets them
    // pass the argument themselves.
    cl.Def("OnShowHide", [] { GameWndLibAPI::OnShowHide(false); });
    cl.Def("OnShowHideEx", GameWndLibAPI::OnShowHide);
    // This command is registered on ui, not on cl like the others, and it answers true whatever
    // happens.
    ui.Def("Lua_QuiteToSelectRole", [] {
        GameWndLibAPI::DoQuiteToLogin();
        return true;
    });
}
