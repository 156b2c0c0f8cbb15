// The window scripts and forms of "GUILayout.zip".
#pragma once

#include "Classes/LuaCom/ScriptArchives.h"
#include "Foundation/Core/T_Singleton.h"

class GUILayoutManager : public T_Singleton<GUILayoutManager>, public ScriptArchives {
public:
    GUILayoutManager() : ScriptArchives("GUILayout.zip") {}

    /// The entry named as the last part of `path`, from the update archive if it has one; empty when there is none.
    std::string getGUILayoutStringFromFile(const std::string& path);
};
