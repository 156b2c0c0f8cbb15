// The commands that buttons, keys, the host and scripts share. They send requests and open windows, and keep no state.
#pragma once

#include <string>

class GameWndLibAPI {
public:
    // Roles and the ways out of the game (GameWndLibAPI_Session.cpp)

    /// The name is GBK. False when it is refused, which the player is told.
    static bool CreateRole(const std::string& name, int job, int gender, int third, int fourth, int fifth);
    /// Logs out of the channel, if the build has one.
    static void ClearPlatformAccount();

    /// These two ask the player first.
    static void QuiteGame();
    static void QuiteToLogin();

    static void DoQuiteToServerSelect();
    static void DoQuiteToLogin();
    /// The application ends two seconds later.
    static void DoQuiteGame();
};
