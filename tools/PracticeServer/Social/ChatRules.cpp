/*
 * Passes chat lines from one player to those who should hear them. The handlers differ in how they
 * choose the listeners, but the lines of chat are built by MakeLine, with the speaker's details
 * taken from the server's own player and not from the request. Refusals and hints go back to the
 * speaker through TellSystemLine, which other features can use too.
 */
#include "tools/PracticeServer/Social/ChatRules.h"

#include "Foundation/Text/Format.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "tools/PracticeServer/Social/FamilyRules.h"
#include "tools/PracticeServer/Social/TeamRules.h"

namespace Practice {
namespace {

// The sender field holds more than the name: a player Ada of level 12, VIP level 0, sex 1 and job
// 3 is sent as "Ada:12:0:1:3". The order of the fields is fixed.
std::string SenderOf(const Player& player)
{
    const Attributes& own = player.attributes;
    return Format("%s:%d:%d:%d:%d", player.name, own[RoleAttr::Level], own[RoleAttr::VipLevel], own[RoleAttr::Sex],
                  own[RoleAttr::Job]);
}

// The messages keep their line under different names, `chat` or `msg`. The pointer to the member
// says which one to fill, and the message type follows from it.
template <class Notice>
Notice MakeLine(Proto::CHAT_MSG Notice::*line, uint8_t channel, const Player& speaker, std::string_view text)
{
    auto notice = MakeMessage<Notice>();
    notice.channel = channel;
    (notice.*line).senderName = SenderOf(speaker);
    (notice.*line).text = text;
    return notice;
}

}  // namespace

ChatRules::ChatRules(PracticeServer& server) : WorldRules(server)
{
    On(&ChatRules::OnChat);
    On(&ChatRules::OnPrivateChat);
    On(&ChatRules::OnSpeaker);
    On(&ChatRules::OnGMCommand);
}

// {"a", "b", "c"} gives "a, b and c". The first part is tested before the last, so a single one
// stands alone without "and"; no parts give an empty text.
std::string ChatRules::Listed(const std::vector<std::string>& parts)
{
    std::string list;
    for (size_t i = 0; i < parts.size(); ++i)
        list += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return list;
}

void ChatRules::OnChat(Player& player, const Proto::RelationChatReq& request)
{
    const std::string_view text = request.text.View();
    // A channel without a case here is ignored without an answer.
    switch (request.channel) {
    case Proto::kChatNear:
        m_world.Broadcast(player, MakeLine(&Proto::RelationChatNtf::chat, Proto::kChatNear, player, text));
        break;
    case Proto::kChatMap:
        for (const Player* listener : m_world.All<Player>()) {
            // The speaker is not left out, so the line comes back to him as well.
            if (listener->map == player.map)
                m_world.Tell(*listener, MakeLine(&Proto::RelationChatAck::msg, Proto::kChatMap, player, text));
        }
        break;
    case Proto::kChatTeam: {
        const std::vector<uint64_t> members = Get<TeamRules>().MembersOf(player.guid);
        if (members.empty())
            TellSystemLine(player, "You are not in a team.");
        for (const uint64_t member : members) {
            // The team gives guids, and a member may be out of the world; such a one is passed
            // over. The family's list below holds only those online and needs no such search.
            if (const Player* listener = m_world.Find<Player>(member))
                m_world.Tell(*listener, MakeLine(&Proto::RelationChatAck::msg, Proto::kChatTeam, player, text));
        }
        break;
    }
    case Proto::kChatFamily: {
        const std::vector<const Player*> members = Get<FamilyRules>().OnlineMembersOf(player.guid);
        if (members.empty())
            TellSystemLine(player, "You are not in a family.");
        for (const Player* member : members)
            m_world.Tell(*member, MakeLine(&Proto::RelationChatAck::msg, Proto::kChatFamily, player, text));
        break;
    }
    }
}

void ChatRules::OnPrivateChat(Player& player, const Proto::PrivateChatNtf& request)
{
    for (const Player* partner : m_world.All<Player>()) {
        // In the request `senderName` holds the name of the player addressed; in the line passed
        // on it holds the speaker. The speaker gets no copy, only a system line when nobody of
        // that name is found.
        if (request.msg.senderName == partner->name) {
            m_world.Tell(*partner,
                         MakeLine(&Proto::PrivateChatNtf::msg, request.channel, player, request.msg.text.View()));
            return;
        }
    }
    TellSystemLine(player, "That player is not online.");
}

void ChatRules::OnSpeaker(Player& player, const Proto::SpeakerMsgReq& request)
{
    auto notice = MakeMessage<Proto::SpeakerMsgNtf>();
    notice.senderName = SenderOf(player);
    notice.text = request.text.View();
    // Reaches every player in the world, whatever the map, the speaker included.
    for (const Player* listener : m_world.All<Player>())
        m_world.Tell(*listener, notice);
}

// Nobody here is a game master, so the server takes no @ line; it says so, and which lines the client takes itself.
void ChatRules::OnGMCommand(Player& player, const Proto::GMCommandReq& request)
{
    if (request.command.View() == "help") {
        TellSystemLine(player, "You are not a game master, so the server takes no @ commands from you.");
        TellSystemLine(player, "The client's own: @version shows its version, @exit leads back to the login.");
        return;
    }
    TellSystemLine(player, "You are not a game master. @help lists the commands that you have.");
}

void ChatRules::TellOwnGain(const Avatar& avatar, std::string_view text)
{
    // Only an avatar that is its own owner, thus the player himself, is told; one that belongs to
    // somebody else stays silent. A null owner fails the comparison too and is never followed.
    if (avatar.owner == &avatar)
        TellSystemLine(*avatar.owner, text);
}

void ChatRules::TellSystemLine(const Player& player, std::string_view text)
{
    auto notice = MakeMessage<Proto::CSSysMsgNtf>();
    notice.param1 = Proto::kSystemLineToChat;
    // The text goes in as it comes, without the change to GBK that AnnounceRules makes. Plain
    // ASCII is the same in both; other text must be converted by the caller.
    notice.text = text;
    m_world.Tell(player, notice);
}

}  // namespace Practice
