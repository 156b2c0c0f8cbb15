// The proposals that a character's forms start: asking a player to be one's master, proposing marriage, and the
// answer to a proposal that another player made.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "QVGUI/Core/WndEvent.h"

#include <string>

class CShowFromDataMgr : public T_Singleton<CShowFromDataMgr> {
public:
    static constexpr int kMaxNameChars = 14;

    /// An input box for the master's name; it sends the form itself.
    void ReqMaster();
    /// The same for the partner's name.
    void ReqMarry();
    /// Asks whether to accept the proposal that the GBK text tells of.
    void AckMarry(const std::string& text);
    /// Sends the answer: the proposal's text and 1 to accept, 0 to refuse. A proposal without text is not answered.
    void AckMarryOKCancel(EventDataD& event);
};
