// The developers' commands: reload the scripts, and go back to the login screen.
#pragma once

/// Each acts in the next frame, when no script or window handler is running any more.
class CHotKeyHandle {
public:
    static void HkcbhReloadLuaFilesMethod();
    static void HkcbhBackToLoginMethod();
    static void HkcbhReloadLuaFilesAndBackToLoginMethod();
};
