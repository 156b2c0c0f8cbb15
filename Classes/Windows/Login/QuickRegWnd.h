// A new account whose name and password the client proposes; afterwards it shows them, and keeps a picture of them.
#pragma once

#include "Classes/Windows/Login/AccountWnd.h"
#include "Platform/Engine/FileSystem.h"

#include <cstdint>

class QuickRegWnd final : public AccountWnd {
public:
    static const Engine::FileSystem::GameFile kPictureFile;

    explicit QuickRegWnd(const std::string& name);

    void Login_OnLButtonUp();
    /// Back to the login, as Back does; after the registration the login holds the new account.
    void CloseByEscapeM() override { BackToLogin_OnLButtonUp(); }
    /// "qv", six digits of the minute and three random ones.
    std::string GetRandAccount(int64_t unixSeconds);
    /// Four digits and two lower-case letters, without "l" and "o".
    static std::string GetRandPassword();

private:
    void OnReply() override;
    void Propose();
    void SendRegistration();
    void ShowSuccess();
    void KeepPicture();

    std::string m_account;
    std::string m_password;
    int m_successMode = 1;
    std::string m_lastProposal;
};
