#pragma once

#include "GameData/Settings/XmlConvBase.h"

/// A role's automatic chat lines and automatic reply. The texts are GBK.
class GameAutoChatSetting final : public XmlConvBase {
public:
    GameAutoChatSetting();
    void InitClassInfo() override;

    bool m_AutoChat = false;
    int m_ChatElapse = 15;  // seconds between automatic lines
    bool m_PlaySnd = false;
    bool m_NoStrangerChat = false;
    bool m_UseChatWord1 = false;
    bool m_UseChatWord2 = false;
    bool m_UseChatWord3 = false;
    bool m_AutoReply = false;
    std::string m_ChatWord1;
    std::string m_ChatWord2;
    std::string m_ChatWord3;
    std::string m_ReplyWord;
};
