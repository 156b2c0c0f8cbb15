#include "tests/Foundation/Support/WorkPath.h"

#include "Foundation/Core/FileBaseCL.h"
#include "Foundation/Core/T_Singleton.h"
#include "Platform/Engine/FileSystem.h"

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
    FileBase::SetInstance(nullptr);
    Engine::FileSystem::Reset();
}
