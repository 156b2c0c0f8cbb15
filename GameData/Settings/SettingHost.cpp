/*
 * Hands out the installed setting host, or a built-in idle one, so that callers need no check for
 * null.
 */
#include "GameData/Settings/SettingHost.h"

#include "Foundation/Core/FileBase.h"

namespace {
SettingHost* g_installed = nullptr;
}

SettingHost* SettingHost::GetInstance()
{
    static SettingHost idle;
    return g_installed ? g_installed : &idle;
}

void SettingHost::SetInstance(SettingHost* host)
{
    g_installed = host;
}

std::string SettingHost::GetWorkPath()
{
    return FileBase::GetInstance()->GetCurWorkPath();
}
