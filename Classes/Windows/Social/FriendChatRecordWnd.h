// The history pane beside a friend chat window: every stored line between the own player and the window's partner.
#pragma once

#include "Classes/Windows/Social/BackdropWnd.h"

struct CFriendChatRecord;

class FriendChatRecordWnd : public BackdropWnd {
public:
    /// The parent is the chat window whose partner it shows.
    FriendChatRecordWnd(const char* name, RDWnd2DBaseCL* parent);

    void UpdateUI();
    void AddChatContent(const CFriendChatRecord& record);
    /// Showing it reads the history again.
    void SetVisibleM(bool visible) override;

private:
    void RichEdit_OnPosChange();
    void RichEdit_OnScrollChange();
};
