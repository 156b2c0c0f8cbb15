#include "Classes/Windows/Lock/DefendModifypsd.h"

#include "Classes/App/Tools.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr DefendDialog::Label kLabels[] = {{"Desc", 295}, {"PasswordO", 294}, {"Password", 293}, {"PasswordC", 292}};
constexpr const char* kEdits[] = {"EditPasswordO", "EditPassword", "EditPasswordC"};
constexpr int kTextEnterOld = 516;
constexpr int kTextEnterNew = 293;
constexpr int kTextTooLong = 486;
constexpr int kTextTooShort = 487;
constexpr int kTextConfirm = 515;
constexpr int kTextDiffers = 514;
constexpr int kTextChanged = 291;
constexpr char kForm[] = "修改密码";

}  // namespace

DefendModifypsd::DefendModifypsd(const std::string& name) : DefendDialog(name, kLabels, kEdits) {}

void DefendModifypsd::Ok_OnLButtonUp()
{
    const std::string old = Typed("EditPasswordO");
    if (old.empty())
        return Refuse(Text(kTextEnterOld));
    const std::string password = Typed("EditPassword");
    if (password.empty())
        return Refuse(Text(kTextEnterNew));
    if (password.size() < kMinLength)
        return RefuseLength(kTextTooShort, kMinLength);
    if (password.size() > kMaxLength)
        return RefuseLength(kTextTooLong, kMaxLength);
    const std::string confirmation = Typed("EditPasswordC");
    if (confirmation.empty())
        return Refuse(Text(kTextConfirm));
    if (confirmation != password)
        return Refuse(Text(kTextDiffers));
    ClearEdits();
    Submit(kForm, {old, password});
}

void DefendModifypsd::OnSuccess()
{
    CloseM();
    Tools::ShowTypeMessage(Tools::kMessageSystemChat, Text(kTextChanged), true, false);
    CloseIconIfUnlocked();
    NotifyDefendPanel();
}
