/*
 * Registers a role's automatic chat lines and reply with the XML base class, under names, defaults
 * and Chinese descriptions. The constructor sets the reply text first and registers the fields
 * afterwards.
 */
#include "GameData/Settings/GameAutoChatSetting.h"

#include "GameData/Texts/MultiLanguageManager.h"

namespace {
// Serves both as the initial reply, converted to GBK, and as the default registered for that
// field.
constexpr WordingKey kDefaultReply("不好意思，我在忙。稍后再说。");
}

GameAutoChatSetting::GameAutoChatSetting() : m_ReplyWord(GbkWording(kDefaultReply))
{
    InitClassInfo();
}

void GameAutoChatSetting::InitClassInfo()
{
    DescribeClass("GameAutoChatSetting", "自动发言配置");
    Global("include", "wtypes.h");
    Global("include", "ClassInfo.h", "类自生成所需");

    Group("AutoChatSetting");
    Member("m_AutoChat", m_AutoChat, "false", "自动发言");
    Member("m_ChatElapse", m_ChatElapse, "5", "发言间隔(秒)");
    Member("m_PlaySnd", m_PlaySnd, "false", "来言发声");
    Member("m_NoStrangerChat", m_NoStrangerChat, "false", "不显示陌生人私聊内容");
    // Each of the three lines has its own switch, so a text can stay stored while it is off.
    Member("m_UseChatWord1", m_UseChatWord1, "false", "使用聊天内容1");
    Member("m_UseChatWord2", m_UseChatWord2, "false", "使用聊天内容2");
    Member("m_UseChatWord3", m_UseChatWord3, "false", "使用聊天内容3");
    Member("m_AutoReply", m_AutoReply, "false", "自动回复");
    Member("m_ChatWord1", m_ChatWord1, "", "聊天内容1");
    Member("m_ChatWord2", m_ChatWord2, "", "聊天内容2");
    Member("m_ChatWord3", m_ChatWord3, "", "聊天内容3");
    Member("m_ReplyWord", m_ReplyWord, kDefaultReply.Text().data(), "回复内容");
}
