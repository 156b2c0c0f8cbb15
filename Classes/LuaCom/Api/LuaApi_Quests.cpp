// What scripts ask of the player's quests through `UI`.
#include "Classes/DataMgr/QuestData.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/LuaCom/LuaBinder.h"

namespace {

// Accepted means that a trace of the quest is found. A quest without one publishes false; the
// member does not fail for it.
bool Lua_TaskQueryAccepted(uint32_t questId)
{
    return SetLuaRet(QuestData::GetInstance()->FindQuestTrace(questId) != nullptr);
}

bool Lua_TaskQueryReady(uint32_t questId)
{
    return SetLuaRet(QuestData::GetInstance()->IsQuestReady(static_cast<uint16_t>(questId)));
}

}  // namespace

LUA_TOPIC(LuaApi_Quests)
{
    LUA_BIND(ui, Lua_TaskQueryAccepted);
    LUA_BIND(ui, Lua_TaskQueryReady);
}
