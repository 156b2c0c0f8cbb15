#include "Classes/Windows/Lock/DefendIcon.h"

#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Lock/DefendSetpsd.h"
#include "Classes/Windows/Lock/DefendUnlock.h"
#include "Classes/World/GameSence.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

DefendIcon::DefendIcon(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    Build(kName);
    if (auto* button = Child<RDWnd2DButtonCL>("BtnDefend"))
        button->SetButtonShine(true);
    OnTap("BtnDefend", &DefendIcon::BtnDefend_OnLButtonUp);
}

std::string DefendIcon::GetDefendWindowID()
{
    const GameStatus& status = *GameStatus::GetInstance();
    if (!status.m_lockPasswordSet)
        return DefendSetpsd::kName;
    if (GameSence::GetInstance()->GetSelfRole() && status.m_accountLocked)
        return DefendUnlock::kName;
    return {};
}

void DefendIcon::BtnDefend_OnLButtonUp()
{
    const std::string dialog = GetDefendWindowID();
    if (dialog.empty())
        return CloseM();
    RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    if (RDWndBaseCL* open = desktop->FindChildM(dialog); open && open->IsLiveM())
        return open->CloseM();
    RDWnd2DBaseCL* window = nullptr;
    if (dialog == DefendSetpsd::kName)
        window = new DefendSetpsd();
    else
        window = new DefendUnlock();
    window->AttachNode();
}
