#include "Classes/Windows/Login/QuickRegWnd.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/PlatformSDK.h"
#include "Classes/App/Tools.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/BindPhoneWnd.h"
#include "Classes/Windows/Login/LoginGUI.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/RandomGen.h"
#include "Foundation/Text/Format.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/MainLoop.h"
#include "QVGUI/Core/WndHandle.h"

#include <cstdlib>

namespace {

constexpr int kTextNameTaken = 45;
constexpr int kTextPictureSaved = 46;
constexpr int64_t kProposalEpoch = 1522200000;
constexpr char kLetters[] = "abcdefghijkmnpqrstuvwxyz";

int NextRandom(int n)
{
    return std::abs(RandomGen::GetInstance()->GetOneRandNum(n));
}

}  // namespace

const Engine::FileSystem::GameFile QuickRegWnd::kPictureFile("tarnixQuickRegAccout.jpg");

QuickRegWnd::QuickRegWnd(const std::string& name) : AccountWnd(name, "QuickReg", "QuickReg", ReplyIn::Terminate)
{
    if (!HasRoot())
        return;
    const std::string form = Path("RegisterWnd");
    const std::string done = Path("SuccessRegister");
    TapEach({form + "\\Login"}, &QuickRegWnd::Login_OnLButtonUp);
    TapEach({form + "\\BackToLoginBtn", form + "\\BackToLoginBtn\\ClickWnd", form + "\\BackBtn"},
            &QuickRegWnd::BackToLogin_OnLButtonUp);
    TapEach({form + "\\AccountRegisterBtn"}, &QuickRegWnd::Propose);
    HideHintOnTap(form + "\\Account", form + "\\AccountHint");
    HideHintOnTap(form + "\\Password", form + "\\PasswordHint");
    TapEach({done + "\\BindPhone"}, [] {
        ShowWnd<BindPhoneWnd>();
        CloseWnd<QuickRegWnd>();
    });
    TapEach({done + "\\Close"}, [this] {
        const std::string account = m_account, password = m_password;
        CloseWnd<QuickRegWnd>();
        AutoLogin(account, password, false);
    });
    SetChildVisible(done, false);
    SetChildVisible(form, true);
    SetIsESCClose(true);
    Propose();
}

std::string QuickRegWnd::GetRandAccount(int64_t unixSeconds)
{
    constexpr int64_t kSecondsPerMinute = 60, kMinutesKept = 1000000;
    const int64_t minutes = std::abs((unixSeconds - kProposalEpoch) / kSecondsPerMinute % kMinutesKept);
    m_lastProposal = Format("qv%06d%03d", static_cast<int>(minutes), NextRandom(1000));
    return m_lastProposal;
}

std::string QuickRegWnd::GetRandPassword()
{
    constexpr int kLetterCount = sizeof kLetters - 1;
    std::string password = Format("%04d", NextRandom(10000));
    password += kLetters[NextRandom(kLetterCount)];
    password += kLetters[NextRandom(kLetterCount)];
    return password;
}

void QuickRegWnd::Propose()
{
    m_account.clear();
    m_password.clear();
    SetChildGbk(Path("RegisterWnd\\Account"), GetRandAccount(Engine::Clock::Milliseconds() / 1000));
    SetChildGbk(Path("RegisterWnd\\Password"), GetRandPassword());
}

void QuickRegWnd::Login_OnLButtonUp()
{
    m_account.clear();
    m_password.clear();
    const std::string account = GetChildText(Path("RegisterWnd\\Account"));
    if (!Tools::CheckAccount(account))
        return;
    const std::string password = GetChildText(Path("RegisterWnd\\Password"));
    if (!Tools::CheckPassword(password))
        return;
    m_account = account;
    m_password = password;
    SendRegistration();
}

void QuickRegWnd::SendRegistration()
{
    m_register.init();
    m_register.initData(m_account, {}, {}, m_password, m_password);
    m_register.sendData(Register::kAccount);
}

void QuickRegWnd::OnReply()
{
    const int state = m_register.m_state;
    if (state == Register::kStateSuccess) {
        ShowSuccess();
    } else if (state == Register::kStateAccountTaken && m_account == m_lastProposal) {
        // A clash of proposals: the next one goes out without the player.
        m_account = GetRandAccount(Engine::Clock::Milliseconds() / 1000);
        return SendRegistration();
    } else {
        ShowMessageBox(state == Register::kStateAccountTaken ? Text(kTextNameTaken) : m_register.ReplyText());
    }
    m_register.init();
}

void QuickRegWnd::ShowSuccess()
{
    AutoLoginHandle::GetInstance()->SaveUserName(m_account);
    AutoLoginHandle::GetInstance()->SavePassword(m_password);
    if (LoginGUI* login = GetWnd<LoginGUI>())
        login->ResetAccoutAndPwd();
    SetChildGbk(Path("SuccessRegister\\Account"), m_account);
    SetChildGbk(Path("SuccessRegister\\Password"), m_password);
    SetChildVisible(Path("SuccessRegister"), true);
    SetChildVisible(Path("RegisterWnd"), false);
    KeepPicture();
    ReportRegistration();
}

/// The picture shows the password, so it is the player's alone. The card says where it is, once it is there.
void QuickRegWnd::KeepPicture()
{
    WndHandle<QuickRegWnd> self(this);
    Engine::MainLoop::Get().CaptureToFile(
        kPictureFile.Path(),
        [self](bool saved, const std::string& file) {
            if (!saved) {
                LogWarning("The picture of the new account could not be saved to %s", file.c_str());
                return;
            }
            if (QuickRegWnd* window = self.GetLive())
                window->SetChildUtf8(window->Path("SuccessRegister\\PictureKept"),
                                     Format(Wording("账号的截图保存在 %s"), file));
            if (PlatformSDK::GetInstance()->saveImageToSystemMedia(file))
                Tools::ShowDefaultMessageBox(Text(kTextPictureSaved));
        },
        Engine::FileSystem::Access::OwnerOnly);
}
