/*
 * Holds the one installed bridge and answers with a neutral one while there is none, so
 * GetInstance never returns null.
 */
#include "Classes/LuaCom/GameBaseBridge.h"

#include "Foundation/Core/T_Singleton.h"

namespace {

struct Installed : T_Singleton<Installed> {
    GameBaseBridge neutral;
    std::unique_ptr<GameBaseBridge> bridge;
};

}  // namespace

GameBaseBridge* GameBaseBridge::GetInstance()
{
    Installed& installed = *Installed::GetInstance();
    return installed.bridge ? installed.bridge.get() : &installed.neutral;
}

void GameBaseBridge::SetInstance(std::unique_ptr<GameBaseBridge> bridge)
{
    // Destroys the previous bridge, so pointers from GetInstance must not be kept across this
    // call.
    Installed::GetInstance()->bridge = std::move(bridge);
}
