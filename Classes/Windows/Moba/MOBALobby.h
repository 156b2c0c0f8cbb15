// The MOBA mode's lobby, in place of the world: its scripts draw the rooms, the room page and the options; the window
// keeps the room list fresh while the main page shows, mirrors chat into the scripts, and leads back to the login.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

struct CChatRecord;

class MOBALobby : public GameWnd {
public:
    static constexpr int kRefreshInterval = 2000;
    /// The user value that says how many recent lines the lobby shows on opening.
    static constexpr int kReplayCountIndex = 0;

    explicit MOBALobby(const std::string& name);

    /// Shows a line in the lobby's scripts, and in the lobby chat window when that is open.
    void AddChatContent(CChatRecord& record);
    void UpDatedataM() override;

    /// Back to the server selection or the login window.
    static void GoBack();

private:
    void ReplayChat();

    uint32_t m_lastListRequest = 0;
    int m_refreshInterval = kRefreshInterval;
    WndHandle<> m_mainPage;
};
