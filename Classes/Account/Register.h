// The requests of the account service: registrations, text-message codes, phone binding, password resets, phone
// logins and their tokens, WeChat sign-in, channel tokens and the promotion bookkeeping of channel builds. Each is a
// query text of "key=value" pairs, sent over the payment socket; its owner reads the reply.
#pragma once

#include "Classes/Account/PayRegisterNet.h"

#include <string>

class Register : public PayRegisterNet {
public:
    /// The request that sendData sends.
    enum ProtocolType : int {
        kAccount = 0,
        kPhone = 1,
        kPhoneCode = 2,
        kBindPhone = 3,
        kResetPassword = 4,
        kPhoneLogin = 5,
        kCheckExist = 6,
    };

    /// What a code is for: its "apptype".
    enum CodePurpose : int { kCodeRegister = 0, kCodeBindPhone = 1, kCodeResetPassword = 2, kCodeLogin = 4 };

    // The service's refusals that the windows tell apart.
    static constexpr int kStateNameTaken = 9004;  // also a phone login token that is no longer valid
    static constexpr int kStateNoSuchPhone = 9005;
    static constexpr int kStateNoBoundPhone = 9006;
    static constexpr int kStateAccountTaken = 9024;

    explicit Register(IPayListener& owner);

    void initData(const std::string& account, const std::string& phone, const std::string& code,
                  const std::string& password, const std::string& confirmation);
    /// `value` is the code's purpose, for kPhoneCode only.
    void sendData(int type, int value = 0);

    void sendAccount();
    void sendPhone();
    void sendPhoneCode(int apptype);
    void sendPhoneCode(const std::string& phone, int apptype);
    void sendBindPhone();
    void sendResetPassword();
    void sendPhoneLogin();
    void checkUserExist();
    /// Shows nothing when the gate cannot be reached.
    void checkBindPhone(const std::string& name);
    bool convertTokenToMD5(const std::string& token, const std::string& appid, const std::string& classid,
                           const std::string& platform);
    bool sendWXAuthCode(const std::string& code);
    bool sendWXToken(const std::string& token);
    void getPhoneLoginToken(const std::string& name, const std::string& authToken);
    void refreshPhoneLoginToken(const std::string& name, const std::string& loginToken);
    /// A phone registration without a password.
    void regPhone(const std::string& phone, const std::string& code);
    void getTid();
    void regOldPlayer();
    void bindParentsPackage(const std::string& accountId);

    static const char* getClientType() { return "1"; }

private:
    void Send(std::string text, bool showFailure = true);

    std::string m_account;
    std::string m_password;
    std::string m_password2;
    std::string m_phone;
    std::string m_code;
};
