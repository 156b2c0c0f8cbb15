// A coroutine of a CLuaScript, which makes and owns it.
#pragma once

#include "Classes/LuaCom/CLuaState.h"

class CLuaThread : public CLuaParamHelper {
public:
    using CLuaParamHelper::CLuaParamHelper;

    bool IsDead() const;

    /// PushArgument and EndResume follow.
    void BeginResume() { m_argumentCount = 0; }
    /// True when the coroutine ran to its end or to a yield.
    bool EndResume();
    bool Resume();
};
