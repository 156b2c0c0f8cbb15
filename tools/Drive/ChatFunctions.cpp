// What second players say and hear.
#include "tools/Drive/Driver.h"

#include "Classes/DataMgr/CChatRecord.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "tools/PracticeServer/PracticeBot.h"

namespace {

// The channel number picks the message type, since speaker, private and other lines each travel in
// a message of their own. The fourth argument, a sender's name, is read for the private channel
// alone.
CLuaValue BotSay(Driver& driver, const CLuaValue& arguments)
{
    PracticeBot& bot = driver.Client().Bot(arguments[1].GetString());
    const int channel = arguments[2].GetInt();
    const std::string text = Gbk(arguments[3].GetString());
    if (channel == kChannelSpeaker) {
        auto request = MakeMessage<Proto::SpeakerMsgReq>();
        request.text = text;
        bot.Send(request);
    } else if (channel == kChannelPrivate) {
        auto request = MakeMessage<Proto::PrivateChatNtf>();
        request.channel = Proto::kChatPrivate;
        request.msg.senderName = Gbk(arguments[4].GetString());
        request.msg.text = text;
        bot.Send(request);
    } else {
        auto request = MakeMessage<Proto::RelationChatReq>();
        // The field holds one byte, so a channel number above 255 would wrap: 256 becomes 0.
        request.channel = static_cast<uint8_t>(channel);
        request.text = text;
        bot.Send(request);
    }
    return {};
}

/// A line to a friend's chat window, in place of the chat's private channel.
CLuaValue BotFriendSay(Driver& driver, const CLuaValue& arguments)
{
    auto request = MakeMessage<Proto::PrivateChatNtf>();
    request.channel = Proto::kChatFriend;
    request.msg.senderName = Gbk(arguments[2].GetString());
    request.msg.text = Gbk(arguments[3].GetString());
    driver.Client().Bot(arguments[1].GetString()).Send(request);
    return {};
}

// No argument reveals the notice type, so the caller names it. The text that `textOf` returns is a
// copy, which lives until the conversion in the same expression is done. Gives nil if the bot has
// had no such notice.
template <class Notice>
CLuaValue LastText(PracticeBot& bot, auto textOf)
{
    const Notice* notice = bot.LastReceived<Notice>();
    return notice ? CLuaValue(StringHelper::convertGBKToUTF8(textOf(*notice).View(), true)) : CLuaValue();
}

// Looks up the last notice by its type and does not compare the channel inside it. A channel
// without a case of its own therefore gives the last RelationChatAck, whichever channel that was
// for.
CLuaValue BotHeard(Driver& driver, const CLuaValue& arguments)
{
    PracticeBot& bot = driver.Client().Bot(arguments[1].GetString());
    switch (arguments[2].GetInt()) {
    case kChannelNear:
        return LastText<Proto::RelationChatNtf>(bot, [](const auto& notice) { return notice.chat.text; });
    case kChannelSpeaker:
        return LastText<Proto::SpeakerMsgNtf>(bot, [](const auto& notice) { return notice.text; });
    case kChannelPrivate:
        return LastText<Proto::PrivateChatNtf>(bot, [](const auto& notice) { return notice.msg.text; });
    default:
        return LastText<Proto::RelationChatAck>(bot, [](const auto& notice) { return notice.msg.text; });
    }
}

// Nothing reads this object: constructing it is what registers the names.
const DriverFunctions kFunctions = {
    {"bot_say", BotSay},
    {"bot_friend_say", BotFriendSay},
    {"bot_heard", BotHeard},
};

}  // namespace
