// The family chat page of the family window: the family channel's lines as the chat store receives them.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

struct CChatRecord;

class FamilyChatWnd : public GameWnd {
public:
    FamilyChatWnd(const std::string& name, RDWnd2DBaseCL* parent);

    /// A line of the family channel: a member's, or the server's news without a sender.
    void AddFamilyChatContent(const CChatRecord& record);

private:
    void OnTimer(int id);
    void RichEdit_OnPosChange();
};
