// What each chat channel is called and looks like.
#pragma once

#include "Classes/DataMgr/CChatRecord.h"
#include "GameData/Texts/MultiLanguageManager.h"

#include <array>

struct ChatChannelInfo {
    std::string_view nameOption = {};  // the option that replaces `defaultName`
    WordingKey defaultName = {};
    std::string_view colorTag = {};
    uint32_t buttonImage = 0;  // 0 for a channel in which nobody speaks
    std::string_view inputMark = {};
    std::string_view filterButton = {};
    int hintText = 0;
};

inline constexpr std::array<ChatChannelInfo, kChannelCount> kChatChannels = {{
    {},
    {"CHANNEL_Near_NAME", WordingKey("附近"), "#COLORCOLOR_WHITE#", 1900340110, "", "CurrentChannel", 303},
    {"CHANNEL_Team_NAME", WordingKey("队伍"), "#COLORCOLOR_GREENG#", 1900340118, "!!", "TeamChannel", 302},
    {"CHANNEL_Guild_NAME", WordingKey("帮会"), "#COLORCOLOR_YELLOW#", 1900340122, "!~", "FamilyChannel", 301},
    {"CHANNEL_Map_NAME", WordingKey("地图"), "#COLORCOLOR_RED#", 1900340130, "!", "WorldChannle", 299},
    {"CHANNEL_Speaker_NAME", WordingKey("喇叭"), "#COLORSPEAKER_TEXTCOLOR#", 1900340114, "!<"},
    {},
    {"CHANNEL_Private_NAME", WordingKey("私聊"), "#COLORCOLOR_SKYBLUE#", 1900340126, "/", "PrivateChannel", 300},
}};

/// A number that is no channel has nothing, like channel 0.
constexpr const ChatChannelInfo& ChannelInfo(int channel)
{
    return kChatChannels[IsChatChannel(channel) ? channel : kChannelNone];
}

/// That of the longest mark with which the text begins.
constexpr int ChannelOfLine(std::string_view text)
{
    for (const int channel : {kChannelTeam, kChannelFamily, kChannelSpeaker, kChannelMap, kChannelPrivate}) {
        if (text.starts_with(ChannelInfo(channel).inputMark))
            return channel;
    }
    return kChannelNear;
}

using ChannelColors = std::array<RDColor, kChannelCount>;
