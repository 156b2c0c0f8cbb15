/*
 * Ties each button to one channel through a table; a tap hands the channel to the chat window and
 * then closes the bar.
 */
#include "Classes/Windows/Social/ChannelBar.h"

#include "Classes/Windows/Social/ChatWindow.h"

namespace {

constexpr std::pair<std::string_view, ChatChannel> kButtons[ChannelBar::kButtonCount] = {
    {"ChannelBar_CurBtn", kChannelNear},      {"ChannelBar_TeamBtn", kChannelTeam},
    {"ChannelBar_FamilyBtn", kChannelFamily}, {"ChannelBar_PrivacyBtn", kChannelPrivate},
    {"ChannelBar_WorldBtn", kChannelMap},     {"ChannelBar_SpeakerBtn", kChannelSpeaker},
};

}  // namespace

ChannelBar::ChannelBar(const std::string& name, ChatWindow* chat) : GameWnd(name, chat)
{
    Build("ChannelBar");
    for (const auto& button : kButtons) {
        // The chat pointer is captured as it is, so the bar must not outlive the chat window.
        OnTap(button.first, [this, chat, channel = button.second] {
            chat->SetCurSelChannel(channel, true);
            CloseM();
        });
    }
}
