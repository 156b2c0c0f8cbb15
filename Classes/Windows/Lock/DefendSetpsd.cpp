#include "Classes/Windows/Lock/DefendSetpsd.h"

#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr DefendDialog::Label kLabels[] = {{"Desc", 284}, {"Password", 283}, {"PasswordC", 282}};
constexpr const char* kEdits[] = {"EditPassword", "EditPasswordC"};
constexpr int kTextEnterPassword = 279;
constexpr int kTextTooLong = 484;
constexpr int kTextTooShort = 485;
constexpr int kTextConfirm = 513;
constexpr int kTextDiffers = 512;
constexpr int kTextSet = 281;
constexpr char kForm[] = "设置密码";

}  // namespace

DefendSetpsd::DefendSetpsd(const std::string& name) : DefendDialog(name, kLabels, kEdits) {}

void DefendSetpsd::Ok_OnLButtonUp()
{
    const auto password =
        TypedNewPassword({kTextEnterPassword, kTextTooShort, kTextTooLong, kTextConfirm, kTextDiffers});
    if (!password)
        return;
    ClearEdits();
    Submit(kForm, {*password});
}

void DefendSetpsd::OnSuccess()
{
    GameStatus::GetInstance()->m_lockPasswordSet = true;
    CloseM();
    Tools::ShowTypeMessage(Tools::kMessageSystemChat, Text(kTextSet), true, false);
    CloseIconIfUnlocked();
    NotifyDefendPanel();
}
