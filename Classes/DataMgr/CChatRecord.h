// One chat line, and the numbers of the channels.
#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "Network/Protocol/Records/SocialRecords.h"

#include <string_view>

/// The store's channels; those of the lines said to others are the wire's.
enum ChatChannel : int32_t {
    kChannelNone = 0,
    kChannelNear = Proto::kChatNear,  // also of the local system lines
    kChannelTeam = Proto::kChatTeam,
    kChannelFamily = Proto::kChatFamily,
    kChannelMap = Proto::kChatMap,
    kChannelSpeaker = 5,
    kChannelPrivate = 7,
    kChannelCount = 8,
    kChannelSystem = 20,  // selects the system lines; has no entry in the tables by channel
};

enum ChatLineKind : int32_t {
    kLineNews = 0,  // has no sender
    kLineOwn = 1,
    kLineOther = 2,
    kLineSystem = 3,  // brings its own colours
    kLineClient = 20,
};

constexpr bool IsChatChannel(int channel)
{
    return channel >= 0 && channel < kChannelCount;
}

/// A sender is "name:level:badge:gender:job", or a beginning of that.
constexpr std::string_view SenderName(std::string_view sender)
{
    return sender.substr(0, sender.find(':'));
}

/// Texts are GBK. These bytes are also the record of the chat log file.
struct CChatRecord {
    static constexpr size_t kMaxTextBytes = 255;
    static constexpr size_t kMaxReceivedBytes = 254;  // also of a system line

    CChatRecord() = default;
    CChatRecord(int lineChannel, ChatLineKind lineKind, std::string_view lineSender, std::string_view lineText);

    // Both cut between characters, and the text also between codes.
    void SetSender(std::string_view value);
    void SetText(std::string_view value);

    int32_t channel = 0;
    int32_t line = 0;  // where the chat window has placed it
    char sender[32] = {};
    char text[kMaxTextBytes + 1] = {};
    int32_t kind = kLineNews;
    RDColor textColor;
    RDColor fillColor;
    uint32_t time = 0;
    int32_t level = 0;
    int32_t gender = 0;
    int32_t job = 0;
    int32_t badge = 0;  // the VIP level
};
static_assert(sizeof(CChatRecord) == 328 && std::is_trivially_copyable_v<CChatRecord>);
