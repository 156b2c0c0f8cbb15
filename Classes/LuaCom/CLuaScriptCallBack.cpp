/*
 * Keeps waiting functions by tag and then by key. Run passes the arguments through the global
 * `LuaParam` and then calls each function of the tag.
 */
#include "Classes/LuaCom/CLuaScriptCallBack.h"

#include "Classes/LuaCom/LuaAux.h"

void CLuaScriptCallBack::RegisterScript(LuaScriptCallbackTag tag, const std::string& key, const std::string& function)
{
    m_callbacks[tag][key] = function;
}

void CLuaScriptCallBack::UnregisterScript(LuaScriptCallbackTag tag, const std::string& key)
{
    if (const auto waiting = m_callbacks.find(tag); waiting != m_callbacks.end())
        waiting->second.erase(key);
}

void CLuaScriptCallBack::Run(LuaScriptCallbackTag tag, const CLuaValue& params)
{
    // Taken out first: what a callback registers waits for the next answer.
    const auto waiting = m_callbacks.extract(tag);
    if (!waiting)
        return;
    for (const auto& [key, function] : waiting.mapped()) {
        try {
            // Set again for each callback, so none sees what an earlier one did to the table.
            if (!params.IsNil())
                LuaAux::SetValue("LuaParam", params);
            CallLua(function);
        } catch (...) {
            // Caught inside the loop, so the remaining callbacks still run.
            LogLuaBridgeFailure("Call");
        }
    }
}
