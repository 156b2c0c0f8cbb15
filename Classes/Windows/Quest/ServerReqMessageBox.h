// A modal question of the server, with one or two answers. Closing it answers nothing.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

struct MessageBoxButton {
    std::string caption;  // GBK
    int id = 0;           // the server is told the button's position, not this
};

class ServerReqMessageBox : public GameWnd {
public:
    explicit ServerReqMessageBox(const std::string& name);

    void SetMessageBoxServerID(int id) { m_nServerID = id; }
    /// Appends.
    /// The server's markup, in GBK.
    void SetMessageText(const std::string& text);
    /// More than two show none.
    void SetButtonData(const std::vector<MessageBoxButton>& buttons);

private:
    void OnButtonLButtonUp(EventDataD& event);

    int m_nServerID = -1;
    std::vector<MessageBoxButton> m_vecButtons;
};
