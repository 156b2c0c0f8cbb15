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
    const auto password = TypedNewPassword({kTextEnterNew, kTextTooShort, kTextTooLong, kTextConfirm, kTextDiffers});
    if (!password)
        return;
    ClearEdits();
    Submit(kForm, {old, *password});
}

void DefendModifypsd::OnSuccess()
{
    CloseM();
    Tools::ShowTypeMessage(Tools::kMessageSystemChat, Text(kTextChanged), true, false);
    CloseIconIfUnlocked();
    NotifyDefendPanel();
}
