// Brings the Lua side up, and up again.
#pragma once

/// The loading step: opens the archives, starts a state with `UI`, `GUI`, `CL` and the global tables, and runs the
/// start scripts. True when both ran.
bool StartLua();

/// Replaces the state by one in which the start scripts are yet to run; safe from inside a script.
/// False, with nothing changed, when no "main.lua" marks the script folder.
bool RestartLuaState();
