/*
 * Resolves the windows that scripts name by handle or through the global `Temporary`, and reports
 * in the log when that fails.
 */
#include "Classes/LuaCom/ScriptWindows.h"

#include "Classes/LuaCom/LuaAux.h"
#include "Platform/Engine/Log.h"
#include "QVGUI/Core/RDUIManagerCL.h"

RDWndBaseCL* LuaAux::GetTemporaryWindow()
{
    const int handle = GetValue("Temporary", 0);
    RDWndBaseCL* window = RDWndBaseCL::GetWndHandle(handle);
    // 0 means that no current window is set, which is no error; another handle without a window is
    // logged.
    if (handle != 0 && !window)
        LogError("UI控件不存在。函数:LuaAux::GetTemporary()\n");
    return window;
}

void LuaAux::LogTemporaryMismatch()
{
    LogError("UI控件类型转换失败，句柄和类型不匹配。函数:%s", "GetTemporary");
}

RDWndBaseCL* WindowOrDesktop(int handle)
{
    return handle == 0 ? RDGetWndDeskTop() : RDWndBaseCL::GetWndHandle(handle);
}

bool MakeCurrentWindow(const RDWndBaseCL* window)
{
    if (!window)
        return false;
    // Sets both places scripts read: the current window for later calls, and `LuaRet` for this
    // one.
    LuaAux::SetTemporary(window->GetGUIID());
    return SetLuaRet(window->GetGUIID());
}

int ZOrderOfTextControl(std::string_view name)
{
    constexpr int kPromptZOrder = 1001;
    // "mobile_prompt_msg_1" gets 1001, while "title" gets 1; the prefix alone decides.
    return name.starts_with("mobile_prompt_msg") ? kPromptZOrder : 1;
}
