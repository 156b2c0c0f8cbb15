#include "tests/Foundation/Support/WorkPath.h"

#include "Foundation/Core/FileBaseCL.h"
#include "Foundation/Core/T_Singleton.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Scheduler.h"

WorkPath::WorkPath()
{
    ResetSingletons();
    Engine::FileSystem::SetWritablePath(Path());
    Engine::FileSystem::SetResourcePath(ContentDir());
    FileBaseCL::Install();
}

WorkPath::~WorkPath()
{
    ResetSingletons();
    // What the test left for a next frame would run in the next test's.
    Engine::Scheduler::Get().Clear();
    FileBase::SetInstance(nullptr);
    Engine::FileSystem::Reset();
}
