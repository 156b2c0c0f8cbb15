#include "Classes/App/GameSettingHost.h"

#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"

void GameSettingHost::Install()
{
    static GameSettingHost host;
    SetInstance(&host);
}

std::string GameSettingHost::GetExteraDataPath() const
{
    return GameStatus::GetInstance()->GetExteraDataPath();
}

std::string GameSettingHost::GetSettingFloderName() const
{
    return GameStatus::GetInstance()->GetSettingFloderName();
}

std::string GameSettingHost::GetSettingDataPath() const
{
    return GameStatus::GetInstance()->GetSettingDataPath();
}

std::optional<SettingHost::LocalPlayer> GameSettingHost::GetLocalPlayer() const
{
    // TODO(GameSence): with GetPlayerSelf(), give its GetID() and the id of its role-property record (0 while its name
    // is empty or the record is missing).
    return std::nullopt;
}

bool GameSettingHost::GetScriptFlag(const char* name, bool fallback) const
{
    return LuaAux::GetLuaGlobal(name, fallback);
}

void GameSettingHost::OnGroundItemFlags([[maybe_unused]] const std::vector<DefaultItemData>& items)
{
    // TODO(SenceItem): clear m_HighLevelItemMap, m_AutoPickNameMap and m_ShowNameMap, then enter each item's three
    // flags.
}

void GameSettingHost::OnCustomDataLoaded()
{
    OnGameLuaEvent(LuaEvent::CustomDataLoaded);
}
