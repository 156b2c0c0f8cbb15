/*
 * Runs the screen on which a new role is made. The constructor builds the controls, binds the taps
 * and rolls a first name; later taps change job, gender and name until "Create" checks the name
 * and sends the request. A flag holds back further requests until the first is refused. Entering
 * the world goes through m_entry, which the per-frame update has to keep polling.
 */
#include "Classes/Windows/Login/CreateRole.h"

#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Login/SelectRole.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/RandomGen.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Roles/RoleName.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "GameData/Texts/NameManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr char kNameField[] = "RoleName";
constexpr int kJobs = 3;
constexpr int kTextSpaceInName = 297;
constexpr int kTextSymbolInName = 11260;

// The draw may be negative, hence std::abs. An empty table gives index 0 whatever was drawn.
int RandomIndex(int count)
{
    const int draw = RandomGen::GetInstance()->GetOneRandNum(count);
    return count > 0 ? std::abs(draw) : 0;
}

}  // namespace

CreateRole::CreateRole(const std::string& name) : GameWnd(name)
{
    Tools::GameStatusBeginSelRole();
    BuildScript("CreateRole");
    OnTap("Create", &CreateRole::OnLButCreate);
    OnTap("Back", &CreateRole::GoBack);
    OnTap("Randombutton", &CreateRole::RollName);
    OnTap("ButtonMale", [this] { ChangeGender(kMale); });
    OnTap("ButtonFemale", [this] { ChangeGender(kFemale); });
    BindJobButtons();

    auto* field = Child<RDWnd2DEditCL>(kNameField);
    if (field) {
        field->SetMaxCharNum(static_cast<int>(kMostRoleNameBytes));
        field->SetShowsLimit(true);
    }
    // Rolled before the focus is set, because FocusField puts the caret at the end of the text it
    // finds.
    RollName();
    LoginRoad::FocusField(field);
    LoginRoad::RefocusOnKey(*this, field);
}

void CreateRole::BindJobButtons()
{
    // The job comes from the touched window's own parameter, not from the loop index: parameter 2
    // selects job 3. Jobs count from 1, like m_job's initial value.
    const auto choose = [this](EventDataD& touch) { SelectJob(static_cast<int>(touch.m_pWnd->GetWndParam()) + 1); };
    for (int i = 0; i < kJobs; ++i) {
        const std::string number = std::to_string(i);
        OnTap("RoleCreate" + number, choose);
        Bind("RoleTextBG" + number, WndEvent::LButtonDown, choose);
        Bind("RoleTextBG" + number + "\\Text", WndEvent::LButtonDown, choose);
    }
}

std::string CreateRole::GetRandName(int gender)
{
    const NameManager& names = *NameManager::getInstance();
    std::string name = names.getSurNameByIndex(RandomIndex(names.getSurNameLength()));
    name += gender == kMale ? names.getMaleNameByIndex(RandomIndex(names.getMaleNameLength()))
                            : names.getFemaleNameByIndex(RandomIndex(names.getFemaleNameLength()));
    RDLog("Random Name %s", name);
    return name;
}

void CreateRole::RollName() const
{
    SetChildGbk(kNameField, GetRandName(m_gender));
}

void CreateRole::ChangeGender(int gender)
{
    // Tapping the gender already chosen keeps a name that the player has typed.
    if (gender == m_gender)
        return;
    SelectGender(gender);
    RollName();
}

void CreateRole::OnLButCreate()
{
    const RDWnd2DBaseCL* field = Child(kNameField);
    if (!field)
        return;
    const std::string name = field->GetTextM();
    if (name.find(' ') != std::string::npos)
        MessageBoxCL::Show(Text(kTextSpaceInName));
    else if (!GbkIsLettersDigitsAndChinese(name))
        MessageBoxCL::Show(Text(kTextSymbolInName));
    else if (!m_creationSent)
        m_creationSent = GameWndLibAPI::CreateRole(name, m_job, m_gender, 0, 0, 0);
}

void CreateRole::GoBack()
{
    if (m_roleCount < 1)
        return LoginRoad::BackToLogin();
    ShowWnd<SelectRole>();
    CloseM();
}

bool CreateRole::IsEnterGameWithCreatedRole()
{
    return LuaAux::GetLuaGlobal("CreateRole_EnterGameWithCreatedRole", false);
}

void CreateRole::EnterGameWithCreatedRole(uint64_t roleGuid)
{
    GameStatus::GetInstance()->m_loggedIn = false;
    m_entry.Request(roleGuid);
}

void CreateRole::UpDatedataM()
{
    // Goes first: on a timeout it clears m_roleEntrySent, and "Create" is enabled again in the
    // same frame.
    m_entry.Update();
    LoginRoad::KeepEnabled(Child("Create"), !GameStatus::GetInstance()->m_roleEntrySent);
    LoginRoad::KeepKeys(*this);
    GameWnd::UpDatedataM();
}
