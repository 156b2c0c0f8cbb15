/*
 * Keeps m_optsOut in step with the check box and changes game state in one place, the tap on Btn,
 * which stores the opt-out and switches the attack mode before closing.
 */
#include "Classes/Windows/Hud/PKNotice.h"

#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr int kTextRemindMe = 120;
constexpr int kTextOk = 121;
constexpr int kTextWarning = 122;
constexpr int kTextOptOut = 123;

}  // namespace

PKNotice::PKNotice(int attackMode) : GameWnd(kName), m_attackMode(attackMode)
{
    const bool fromLayout = Build();
    // The box starts ticked to match m_optsOut, which starts true. Its change handler is bound
    // further down, so this first tick does not run it.
    if (auto* check = Child<RDWnd2DCheckCL>("CheckBox")) {
        check->SetCheckM(true);
        if (fromLayout) {
            SetControlUtf8(check, Text(kTextOptOut));
            check->SetTextColorM(RDColor::COLORTABLE[RDColor::kWhite]);
        }
    }
    if (fromLayout) {
        SetChildUtf8("Edit", Text(kTextWarning));
        MakeReadOnly("Edit");
    }
    OnTap("Btn", &PKNotice::Btn_OnLButtonUp);
    CloseOnTap("Cancel");
    Bind("CheckBox", WndEvent::CheckChange, &PKNotice::Check_OnLButtonUp);
    CenterInParent(*this);
    // Escape keeps the peace, as Cancel does.
    SetIsESCClose(true);
    RDGetUIManager()->PushPopUpDialogM(this);
}

void PKNotice::Check_OnLButtonUp()
{
    const auto* check = Child<RDWnd2DCheckCL>("CheckBox");
    m_optsOut = check && check->GetCheckM();
    SetChildUtf8("Btn", Text(m_optsOut ? kTextOk : kTextRemindMe));
}

void PKNotice::Btn_OnLButtonUp()
{
    // An unticked box leaves the flag as it was; nothing here sets it back to false.
    if (m_optsOut)
        GameStatus::GetInstance()->m_pkNoticeDismissed = true;
    Tools::ChangeAttacMode(m_attackMode);
    CloseM();
}
