// One-shot callbacks: a script registers a function with its request, and the handler of the answer runs it.
// Functions are kept as Lua expressions, so a registration survives a reload.
#pragma once

#include "Classes/LuaCom/CLuaValue.h"
#include "Classes/LuaCom/LuaEvents.h"
#include "Foundation/Core/T_Singleton.h"

class CLuaScriptCallBack : public T_Singleton<CLuaScriptCallBack> {
public:
    /// `key` names the caller; its earlier registration under the tag is replaced.
    void RegisterScript(LuaScriptCallbackTag tag, const std::string& key, const std::string& function);
    void UnregisterScript(LuaScriptCallbackTag tag, const std::string& key);
    void Clear() { m_callbacks.clear(); }

    /// Runs and forgets the tag's callbacks, in key order. Each finds the arguments in a fresh `LuaParam`; without
    /// arguments that table is left as it is.
    template <class... Args>
    void Call(LuaScriptCallbackTag tag, const Args&... arguments)
    {
        Run(tag, sizeof...(arguments) > 0 ? LuaList(arguments...) : CLuaValue());
    }

private:
    void Run(LuaScriptCallbackTag tag, const CLuaValue& params);

    std::map<LuaScriptCallbackTag, std::map<std::string, std::string>> m_callbacks;
};
