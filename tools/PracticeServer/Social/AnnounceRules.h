// Announcements to everybody: the command "announce TITLE TEXT" sends a board notice, which the clients roll across
// the screen.
#pragma once

#include "tools/PracticeServer/PracticeServer.h"

namespace Practice {

class AnnounceRules final : public Rules {
public:
    explicit AnnounceRules(PracticeServer& server);
};

}  // namespace Practice
