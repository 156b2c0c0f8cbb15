// The column of buttons from which the player picks the channel to speak in.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class ChatWindow;

class ChannelBar : public GameWnd {
public:
    static constexpr int kButtonCount = 6;

    /// A child of the chat window.
    ChannelBar(const std::string& name, ChatWindow* chat);
};
