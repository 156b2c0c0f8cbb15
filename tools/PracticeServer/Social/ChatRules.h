// Relays what players say. There are no teams, families or game masters here, so those lines are refused.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

#include <string>
#include <vector>

namespace Practice {

class ChatRules final : public WorldRules {
public:
    explicit ChatRules(PracticeServer& server);

    void TellSystemLine(const Player& player, std::string_view text);
    /// The parts as a line lists them: "100 gold, 200 experience and Leather Cap".
    static std::string Listed(const std::vector<std::string>& parts);
    /// A line of what the player itself gains or does; of a hero, its owner hears nothing.
    void TellOwnGain(const Avatar& avatar, std::string_view text);

private:
    void OnChat(Player& player, const Proto::RelationChatReq& request);
    void OnPrivateChat(Player& player, const Proto::PrivateChatNtf& request);
    void OnSpeaker(Player& player, const Proto::SpeakerMsgReq& request);
    void OnGMCommand(Player& player, const Proto::GMCommandReq& request);
};

}  // namespace Practice
