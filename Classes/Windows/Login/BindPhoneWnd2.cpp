#include "Classes/Windows/Login/BindPhoneWnd2.h"

#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kTextBoundInGame = 321;

}  // namespace

BindPhoneWnd2::BindPhoneWnd2(const std::string& name) : BindPhoneBase(name, "BindPhoneWnd2")
{
    if (!HasRoot())
        return;
    TapEach({Path("Bind")}, &BindPhoneWnd2::Bind_OnLButtonUp);
    TapEach({Path("SendCode")}, &BindPhoneWnd2::SendCode_OnLButtonUp);
    TapEach({Path("BackBtn")}, [] { CloseWnd<BindPhoneWnd2>(); });
    ShowRememberedName();
}

void BindPhoneWnd2::ShowPromptMessage(const std::string& text)
{
    ShowAtTop(text);
}

void BindPhoneWnd2::ShowMessageBox(const std::string& text)
{
    Tools::ShowDefaultMessageBox(text);
}

void BindPhoneWnd2::OnBound(const std::string&, const std::string&)
{
    // No login: the player is in the game already.
    ShowPromptMessage(Text(kTextBoundInGame));
    GameStatus::GetInstance()->m_phoneBound = true;
    CloseWnd<BindPhoneWnd2>();
}
