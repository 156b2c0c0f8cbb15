#include "Foundation/Core/SystemUtil.h"

#include "Platform/Engine/Clock.h"

uint32_t SystemUtil::getTime()
{
    return static_cast<uint32_t>(Engine::Clock::Milliseconds());
}
