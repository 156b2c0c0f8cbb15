// Asking to be revived, for `CL`.
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/World/GameSence.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/MapConfig.h"
#include "Network/Protocol/Messages/WorldMessages.h"

namespace {

// Used by DoPlayerRelive, which goes straight to AskForRevival and so does not consult the map's
// option.
constexpr int kDefaultReviveType = 2;

bool AskForRevival(int type)
{
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    // A request goes out for a dead player only; false tells the script that nothing was sent.
    if (!player || player->IsAlive())
        return false;
    auto request = MakeMessage<Proto::PlayerReliveReq>();
    request.reliveType = static_cast<uint8_t>(type);
    player->SendPkg(request);
    return true;
}

bool AllowsRevival(const DATA::Map& map, int type)
{
    // By the map's option: the one or two types that it allows.
    constexpr std::pair<int, int> kAllowed[] = {{1, 1}, {2, 2}, {1, 2}, {3, 3}, {1, 3}};
    // The option is the index into the table. Option 2 gives {1, 2}, so types 1 and 2 pass; a pair
    // with the same number twice allows that one type. An option past the table counts as 0, which
    // allows type 1 alone.
    const auto [first, second] = kAllowed[map.option < std::size(kAllowed) ? map.option : 0];
    return type == first || type == second;
}

bool DoPlayerReliveByType(int type)
{
    // A missing table or a map without an entry gives false before anything is sent.
    const DATA::MapConfig* maps = DBManager::GetInstance()->GetMapConfig();
    const DATA::Map* map = maps ? maps->GetByKeyName(GameSence::GetInstance()->GetMapKeyName()) : nullptr;
    return map && AllowsRevival(*map, type) && AskForRevival(type);
}

}  // namespace

LUA_TOPIC(GameLuaAPI_Revival)
{
    cl.Def("DoPlayerRelive", [] { AskForRevival(kDefaultReviveType); });
    LUA_BIND(cl, DoPlayerReliveByType);
}
