// How the server steers the client without an update: it calls script functions, and sets named switches.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/VariableMessages.h"

namespace {

/// The arguments are the locals Var0, Var1, ..., so that a function which is an expression can use them too.
std::string MakeCallChunk(std::string_view function, const std::string& arguments)
{
    // An empty argument text leaves the list of pieces empty, so the chunk is then just the
    // function followed by empty brackets.
    std::vector<std::string> pieces;
    if (!arguments.empty())
        StringHelper::split_by(arguments, pieces, '#');

    std::string chunk;
    std::string names;
    // With the function Foo and the arguments a#5, the chunk declares Var0 from a and Var1 from 5
    // on lines of their own and ends in Foo(Var0,Var1);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string name = "Var" + std::to_string(i);
        chunk += "local " + name + " = " + QuoteLua(pieces[i]) + "\r\n";
        names += i == 0 ? name : "," + name;
    }
    return chunk + std::string(function) + "(" + names + ");";
}

// A name that is not listed changes nothing, which lets OnRecv_GlobalNtf offer each entry to both
// switch functions without sorting them first.
void ApplyClientSwitch(std::string_view name, uint64_t value)
{
    GameStatus& status = *GameStatus::GetInstance();
    if (name == "HpCantRun")
        status.m_minHpToRun = static_cast<int>(value);
    else if (name == "ClassicalNPCTalk")
        status.m_classicNpcTalk = value != 0;
    else if (name == "RemoteOpenWarehouse")
        status.m_remoteWarehouse = value != 0;
    else if (name == "DisallowRemoteAutoPick")
        status.m_noAutoPickup = value != 0;
}

void ApplyPlayerSwitch(CPlayerSelfCL& player, std::string_view name, uint64_t value)
{
    // The value is not looked at here: this entry can turn the automatic skill on, but a value of
    // 0 does not turn it off.
    if (name == "1001") {
        GameStatus::GetInstance()->m_warriorAutoSkill = true;
        player.WarriorAutoSkill(true);
    } else if (name == "AutoQuestContinue") {
        player.SetAutoPlay(value != 0);
    } else if (name == "AutoContinueQuestTime") {
        player.SetAutoPlayWaitInterval(static_cast<uint32_t>(value));
    }
}

}  // namespace

void NetDataGS::OnRecv_RunClientScriptNtf(Proto::RunClientScriptNtf& message)
{
    if (message.functionName.empty())
        return;
    CLuaEngine& lua = *CLuaEngine::GetInstance();
    // The script has to be loaded before the call, since it may define the function. If loading
    // fails, the call is dropped; with an empty script name nothing is loaded and the function
    // must already be known to Lua.
    if (message.scriptName.empty() || lua.LoadLuaScripts(message.scriptName.Str()))
        lua.RunLuaString(MakeCallChunk(message.functionName, message.arguments.Str()));
}

void NetDataGS::OnRecv_GlobalNtf(Proto::GlobalNtf& message)
{
    // The player may be null. The client's own switches are applied even then, and the player's
    // are skipped for good, as nothing keeps them for later.
    const RDSmartPtr<CPlayerSelfCL> player = GameSence::GetInstance()->GetPlayerSelf();
    for (const Proto::IntData& entry : message.intValues.View(message.intCount)) {
        ApplyClientSwitch(entry.name, entry.value);
        if (player)
            ApplyPlayerSwitch(*player, entry.name, entry.value);
    }
}
