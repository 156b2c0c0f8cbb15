#include "Classes/Windows/Lock/DefendRemovepsd.h"

#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr DefendDialog::Label kLabels[] = {{"Desc", 286}, {"Password", 279}};
constexpr const char* kEdits[] = {"EditPassword"};
constexpr int kTextEnterPassword = 279;
constexpr int kTextRemoved = 285;
constexpr char kForm[] = "取消密码保护";

}  // namespace

DefendRemovepsd::DefendRemovepsd(const std::string& name) : DefendDialog(name, kLabels, kEdits) {}

void DefendRemovepsd::Ok_OnLButtonUp()
{
    const std::string password = Typed("EditPassword");
    ClearEdits();
    if (password.empty())
        return Refuse(Text(kTextEnterPassword));
    Submit(kForm, {password});
}

void DefendRemovepsd::OnSuccess()
{
    GameStatus::GetInstance()->m_lockPasswordSet = false;
    CloseM();
    Tools::ShowTypeMessage(Tools::kMessageSystemChat, Text(kTextRemoved), true, false);
    NotifyDefendPanel();
}
