#include "Foundation/Core/T_Singleton.h"

#include <vector>

namespace {

using Destroyer = void (*)();

struct Registry {
    std::recursive_mutex lock;
    std::vector<Destroyer> destroyers;  // oldest first
};

Registry& TheRegistry()
{
    // Never destroyed: static objects may ask for singletons before main and after it.
    static auto* registry = new Registry;
    return *registry;
}

Destroyer TakeYoungest()
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.lock);
    if (registry.destroyers.empty())
        return nullptr;
    const Destroyer destroy = registry.destroyers.back();
    registry.destroyers.pop_back();
    return destroy;
}

}  // namespace

std::recursive_mutex& SingletonRegistry::CreationLock()
{
    return TheRegistry().lock;
}

void SingletonRegistry::Add(Destroyer destroy)
{
    const std::lock_guard lock(CreationLock());
    TheRegistry().destroyers.push_back(destroy);
}

void ResetSingletons()
{
    // The lock is not held around a destructor, which may join a thread that is creating another singleton.
    while (const Destroyer destroy = TakeYoungest())
        destroy();
}
