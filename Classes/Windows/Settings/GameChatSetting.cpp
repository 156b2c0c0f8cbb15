/*
 * Ties the controls of the automatic chat page to fields of GameAutoChatSetting and saves each
 * change by itself. The constructor fills the controls from the setting, and the handler that
 * Saver makes writes one field back. Switches and lines come from tables; the interval is bound
 * apart because it has a lower bound.
 */
#include "Classes/Windows/Settings/GameChatSetting.h"

#include "Classes/Windows/Social/ChatWindow.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

using Chat = GameAutoChatSetting;

constexpr int kIntervalDigits = 5;
constexpr int kLineLength = 200;
constexpr int kTextInterval = 523;
constexpr RDColor kCaptionColor = 0xFFD2CA66;

constexpr std::pair<const char*, bool Chat::*> kSwitches[] = {
    {"CheckAutoChat", &Chat::m_AutoChat},
    {"CheckChatWord1", &Chat::m_UseChatWord1},
    {"CheckChatWord2", &Chat::m_UseChatWord2},
    {"CheckChatWord3", &Chat::m_UseChatWord3},
    {"CheckPlaySnd", &Chat::m_PlaySnd},
    {"CheckReply", &Chat::m_AutoReply},
    {"CheckNoStrangerChat", &Chat::m_NoStrangerChat},
};

constexpr std::pair<const char*, std::string Chat::*> kLines[] = {
    {"EditChatWord1", &Chat::m_ChatWord1},
    {"EditChatWord2", &Chat::m_ChatWord2},
    {"EditChatWord3", &Chat::m_ChatWord3},
    {"EditReplyWord", &Chat::m_ReplyWord},
};

/// The handler that saves a value in that field. It asks for the setting anew, since a relogin replaces it.
template <class T>
auto Saver(T Chat::*field)
{
    // Holds only the pointer to member, so it stays valid when the setting is replaced. If there
    // is no setting at that moment, the value is dropped.
    return [field](const T& value) {
        GameSettingParse& settings = *GameSettingParse::GetInstance();
        if (Chat* chat = settings.GetGameAutoChatSetting()) {
            chat->*field = value;
            settings.SaveGameAutoChatSetting();
        }
    };
}

}  // namespace

GameChatSetting::GameChatSetting(const std::string& name, RDWnd2DBaseCL* parent) : SettingPage(name, parent)
{
    if (BuildFromLayoutOrScript(*this, "GameChatSetting"))
        DressLayout();
    Chat* chat = GameSettingParse::GetInstance()->GetGameAutoChatSetting();
    // Without a setting the controls are left unbound and show what the layout or script gave
    // them.
    if (!chat)
        return;

    for (const auto& [control, field] : kSwitches)
        BindCheck(control, chat->*field, Saver(field));
    for (const auto& [control, field] : kLines)
        BindText(control, chat->*field, Saver(field), kLineLength);
    // Raised in the held setting itself, so the page shows the interval that counts. It is not
    // saved here, but goes along with the next change of any control.
    chat->m_ChatElapse = std::max(chat->m_ChatElapse, ChatWindow::kMinAutoChatSeconds);
    BindNumber("EditChatWait", chat->m_ChatElapse, Saver(&Chat::m_ChatElapse), kIntervalDigits);
}

void GameChatSetting::DressLayout()
{
    for (const auto& [control, field] : kSwitches)
        ColorTitle(control);
    // The caption is an edit control, so it is disabled to keep the player from typing in it.
    if (auto* caption = FindChild<RDWnd2DEditCL>("StaticChatWait")) {
        caption->SetTextColor(kCaptionColor);
        caption->SetTextM(Text(kTextInterval));
        caption->SetEnableM(false);
    }
}
