/*
 * Holds what the password dialogs share: setting up the form, checking a new password, sending it
 * and dealing with the answer. Submit sends MD5 digests and disables Ok, so one request is under
 * way at a time; OnResult then either enables Ok again after a refusal or calls OnSuccess.
 * m_firstFocus links the answer to UpDatedataM, which moves the focus to the first field.
 */
#include "Classes/Windows/Lock/DefendDialog.h"

#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Common/ScriptForm.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Lock/DefendIcon.h"
#include "Classes/Windows/Lock/DefendPanel.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Crypto/MD5.h"
#include "Foundation/Text/Format.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr int kMaxTypedChars = 20;
constexpr RDColor kLabelColor = 0xffc08b63;
constexpr const char* kDecorations[] = {"GUI_2", "GUI_3", "ImgPassword", "ImgPasswordC", "ImgPasswordO"};

}  // namespace

// The order of `edits` matters: the first one gets the focus. The names are copied, so the
// caller's array needn't outlive the call. Labels and fields that the form lacks are skipped.
DefendDialog::DefendDialog(const std::string& name, std::span<const Label> labels, std::span<const char* const> edits)
    : GameWnd(name), m_edits(edits.begin(), edits.end())
{
    Build();
    SetIsESCClose(true);
    SetFlagsM(kWndTopOnActivate);
    for (const char* decoration : kDecorations) {
        if (RDWnd2DBaseCL* child = FindChild(decoration))
            child->SetCanRevMsg(false);
    }
    CloseOnTap("Veil");
    CloseOnTap("Close");
    CloseOnTap("Cancel");
    OnTap("Ok", [this] { Ok_OnLButtonUp(); });
    for (const Label& label : labels) {
        if (auto* text = Child<RDWnd2DRichEditCL>(label.name)) {
            text->SetCanRevMsg(false);
            text->SetDefaultTextColor(kLabelColor);
            SetControlUtf8(text, Text(label.text));
        }
    }
    for (const std::string& edit : m_edits) {
        if (auto* field = Child<RDWnd2DEditCL>(edit)) {
            field->SetIsPassWord(true);
            field->SetMaxCharNum(kMaxTypedChars);
        }
    }
}

void DefendDialog::UpDatedataM()
{
    // Waits for the opening effect to end and leaves a closing dialog alone. The flag is set even
    // when no field was found, so the search isn't repeated at each update.
    if (!m_firstFocus && IsEffectDone() && !IsClosing()) {
        if (RDWnd2DBaseCL* first = m_edits.empty() ? nullptr : FindChild(m_edits.front()))
            RDGetUIManager()->SetActiveWndM(first);
        m_firstFocus = true;
    }
    GameWnd::UpDatedataM();
}

// Null is ignored, an empty string means success, and any other text a refusal. After a refusal,
// clearing m_firstFocus lets the next update focus the first field again; the typed text stays.
void DefendDialog::OnResult(const char* result)
{
    if (!result)
        return;
    if (*result != '\0') {
        SetChildEnable("Ok", true);
        m_firstFocus = false;
        return;
    }
    OnSuccess();
}

void DefendDialog::NotifyDefendPanel()
{
    if (auto* panel = dynamic_cast<DefendPanel*>(RDGetWndDeskTop()->FindChild(DefendPanel::kName)))
        panel->UpdateButtonStatus();
}

void DefendDialog::Refuse(const std::string& text) const
{
    MessageBoxCL* box = MessageBoxCL::Show(text, MessageBoxCL::kPlain, MessageBoxCL::kOkOnly, GetIDM() + "_MessageBox");
    box->SetIsESCClose(true);
}

void DefendDialog::RefuseLength(int text, int limit) const
{
    Refuse(Wording("%s%d。", Text(text), limit));
}

// Shows one message, for the first test that fails, and gives nullopt, so the caller has nothing
// left to report. Lengths count bytes, not characters. The confirmation is looked at once the
// password itself has passed.
std::optional<std::string> DefendDialog::TypedNewPassword(const NewPasswordTexts& texts) const
{
    const std::string password = Typed("EditPassword");
    const std::string confirmation = Typed("EditPasswordC");
    if (password.empty())
        Refuse(Text(texts.enter));
    else if (password.size() < kMinLength)
        RefuseLength(texts.tooShort, kMinLength);
    else if (password.size() > kMaxLength)
        RefuseLength(texts.tooLong, kMaxLength);
    else if (confirmation.empty())
        Refuse(Text(texts.confirm));
    else if (confirmation != password)
        Refuse(Text(texts.differs));
    else
        return password;
    return std::nullopt;
}

void DefendDialog::ClearEdits() const
{
    for (const std::string& edit : m_edits)
        SetChildGbk(edit, "");
}

// The digests keep the order of `passwords`, which therefore has to be the order that the form
// expects. Ok stays disabled until OnResult reports a refusal.
void DefendDialog::Submit(const std::string& formName, std::initializer_list<std::string> passwords)
{
    std::vector<std::string> digests;
    for (const std::string& password : passwords)
        digests.push_back(MD5::HexOf(password, false));
    SendScriptForm(formName, digests);
    SetChildEnable("Ok", false);
}

bool DefendDialog::CloseIconIfUnlocked()
{
    const GameMainInterface* hud = GetWnd<GameMainInterface>();
    DefendIcon* icon = hud ? hud->GetDefendIcon() : nullptr;
    // A cleared lock flag counts only while there is an own player. The result is true only when
    // the icon was there and has been closed, so false doesn't mean that the account is locked.
    if (!icon || !GameSence::GetInstance()->GetSelfRole() || GameStatus::GetInstance()->m_accountLocked)
        return false;
    icon->CloseM();
    return true;
}
