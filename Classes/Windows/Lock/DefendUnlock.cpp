#include "Classes/Windows/Lock/DefendUnlock.h"

#include "Classes/App/Tools.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr DefendDialog::Label kLabels[] = {{"Desc", 280}, {"Password", 279}};
constexpr const char* kEdits[] = {"EditPassword"};
constexpr int kTextEnterPassword = 279;
constexpr int kTextUnlocked = 277;
/// Also the name of the form, which the server answers under "解锁".
constexpr int kTextForm = 278;

}  // namespace

DefendUnlock::DefendUnlock(const std::string& name) : DefendDialog(name, kLabels, kEdits) {}

void DefendUnlock::Ok_OnLButtonUp()
{
    const std::string password = Typed("EditPassword");
    ClearEdits();
    if (password.empty())
        return Refuse(Text(kTextEnterPassword));
    Submit(Text(kTextForm), {password});
}

void DefendUnlock::OnSuccess()
{
    CloseM();
    if (CloseIconIfUnlocked()) {
        Tools::ShowTypeMessage(Tools::kMessageSystemChat, Text(kTextUnlocked), true, false);
        NotifyDefendPanel();
    }
}
