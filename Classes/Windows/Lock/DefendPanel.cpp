#include "Classes/Windows/Lock/DefendPanel.h"

#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Lock/DefendModifypsd.h"
#include "Classes/Windows/Lock/DefendRemovepsd.h"
#include "Classes/Windows/Lock/DefendSetpsd.h"
#include "Classes/Windows/Lock/DefendUnlock.h"
#include "Classes/World/GameSence.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr RDColor kActiveColor = 0xffc08b63;
constexpr RDColor kInactiveColor = 0xbcc0bcbc;
constexpr int kTextRemove = 287;
constexpr int kTextUnlock = 288;
constexpr int kTextSet = 289;
constexpr int kTextChange = 290;

template <class Dialog>
void ToggleDialog()
{
    RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    if (RDWndBaseCL* open = desktop->FindChildM(Dialog::kName); open && open->IsLiveM())
        return open->CloseM();
    (new Dialog())->AttachNode();
}

}  // namespace

DefendPanel::DefendPanel(const std::string& name) : GameWnd(name)
{
    Build(kName);
    SetIsESCClose(true);
    SetFlagsM(kWndTopOnActivate);
    IgnoreTouches("GUI_2");
    IgnoreTouches("GUI_3");
    CloseOnTap("Close");
    CloseOnTap("Cancel");
    UpdateButtonStatus();
}

void DefendPanel::UpdateButtonStatus()
{
    const GameStatus& status = *GameStatus::GetInstance();
    const bool set = status.m_lockPasswordSet;
    const bool locked = set && GameSence::GetInstance()->GetSelfRole() && status.m_accountLocked;

    const auto setUp = [this](const char* name, int text, bool active, void (*handler)()) {
        RDWnd2DBaseCL* button = Child(name);
        if (!button)
            return;
        SetControlUtf8(button, Text(text));
        button->SetTextColorM(active ? kActiveColor : kInactiveColor);
        button->SetEnableM(active);
        if (active)
            OnTap(name, handler);
    };
    setUp("BtnSet", set ? kTextChange : kTextSet, true, set ? &OnShow_DefendModifypsd : &OnShow_DefendSetpsd);
    setUp("BtnUnlock", kTextUnlock, locked, &OnShow_DefendUnlock);
    setUp("BtnRemove", kTextRemove, set, &OnShow_DefendRemovepsd);
}

void DefendPanel::OnShow_DefendSetpsd()
{
    ToggleDialog<DefendSetpsd>();
}

void DefendPanel::OnShow_DefendModifypsd()
{
    ToggleDialog<DefendModifypsd>();
}

void DefendPanel::OnShow_DefendUnlock()
{
    ToggleDialog<DefendUnlock>();
}

void DefendPanel::OnShow_DefendRemovepsd()
{
    ToggleDialog<DefendRemovepsd>();
}
