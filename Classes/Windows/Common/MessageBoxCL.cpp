/*
 * Shows notices and questions and routes each way of leaving them to an action. The style decides
 * which buttons are there, and the type decides what they do. The buttons, the close button and
 * Escape mostly meet in the OK and Cancel handlers, which raise an event for the caller's handler,
 * run the type's action, note the check box and close. The "do not ask again" answers are shared
 * by all boxes through one singleton; Show does not consult it, so a caller asks GetNeedShow
 * first.
 */
#include "Classes/Windows/Common/MessageBoxCL.h"

#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>

namespace {

// Control names as the window script spells them. They are looked up by these strings, so the odd
// spelling must stay.
constexpr char kOk[] = "MessageBox_OK";
constexpr char kCancel[] = "MessageBox_Cancle";
constexpr char kClose[] = "MessageBox_Close";
constexpr char kCheck[] = "GUICheck";
constexpr char kTitle[] = "Title";

constexpr int kTextOk = 121;
constexpr int kTextDoNotAskAgain = 126;
constexpr int kTextTopUp = 127;
constexpr int kTextNotice = 11161;
constexpr int kTextQuestion = 11162;

/// Which types are still shown. It lasts until the game ends, and is not saved.
struct ShownTypes : T_Singleton<ShownTypes> {
    // A type without an entry is still shown.
    std::map<int, bool> m_DialogShowType;
};

}  // namespace

// The constructor has already built the controls and made the box modal, so the text finds its
// control. The pointer lets the caller add handlers and parameters before the player answers.
MessageBoxCL* MessageBoxCL::Show(const std::string& text, int type, int style, const std::string& name)
{
    auto* box = new MessageBoxCL(name, type, style);
    box->SetMessageText(text);
    box->AttachNode(kZOrder);
    return box;
}

MessageBoxCL* MessageBoxCL::Ask(const std::string& text, std::function<void()> onOk, std::function<void()> onCancel)
{
    // Has to be kPlain: onOk hangs on MessageBoxOK, which OK raises for no other type. An empty
    // function is not wrapped, since calling it would throw; that button then just closes the box.
    MessageBoxCL* box = Show(text, kPlain, kOkCancel);
    if (onOk)
        box->SetOnCloseOK([onOk = std::move(onOk)](EventDataD&) { onOk(); });
    if (onCancel)
        box->SetOnCloseCancel([onCancel = std::move(onCancel)](EventDataD&) { onCancel(); });
    return box;
}

// Searches from the root window; a box that is found but no longer live counts as none.
MessageBoxCL* MessageBoxCL::Find(std::string_view name)
{
    auto* box = RDGetUIManager()->GetRootWnd()->FindChild<MessageBoxCL>(name);
    return box && box->IsLiveM() ? box : nullptr;
}

bool MessageBoxCL::GetNeedShow(int type)
{
    const auto& shown = ShownTypes::GetInstance()->m_DialogShowType;
    const auto found = shown.find(type);
    return found == shown.end() || found->second;
}

void MessageBoxCL::SetNeedShow(int type, bool show)
{
    // Plain boxes share type 0, so one tick would silence them all; nothing is stored for them.
    if (type != kPlain)
        ShownTypes::GetInstance()->m_DialogShowType[type] = show;
}

MessageBoxCL::MessageBoxCL(const std::string& name, int type, int style)
    : GameWnd(name), m_nMessageBoxType(type), m_nMessageBoxStyle(style),
      m_bShowCheck(type != kPlain && GetNeedShow(type))
{
    BuildScript(kDefaultName);
    // The order matters: SetUpButtons clears m_bShowCheck for a payment box before SetUpCheck
    // reads it, and UpdateEscape does nothing until the box is in the modal list.
    SetUpButtons(true);
    SetUpCheck();
    RDGetUIManager()->PushPopUpDialogM(this);
    UpdateEscape();
}

// Never pushed as a pop-up, so Escape is not set up for it either.
MessageBoxCL::MessageBoxCL(const std::string& name, RDWndBaseCL* parent, int type, int style)
    : GameWnd(name, parent), m_nMessageBoxType(type), m_nMessageBoxStyle(style),
      m_bShowCheck(type != kPlain && GetNeedShow(type))
{
    BuildScript(kDefaultName);
    SetUpButtons(false);
    if (type != kPlain)
        SetUpCheck();
    SetPosM(0, 0);
}

void MessageBoxCL::SetUpButtons(bool centerLoneOk)
{
    RDWnd2DBaseCL* ok = OnTap(kOk, &MessageBoxCL::OK_OnLButtonUp);
    const RDWnd2DBaseCL* cancel = OnTap(kCancel, &MessageBoxCL::Cancle_OnLButtonUp);
    SetChildUtf8(kOk, Text(m_nMessageBoxType == kPayment ? kTextTopUp : kTextOk));
    SetDefaultButton(WndEvent::MessageBoxOK);
    // A payment box never offers "do not ask again".
    m_bShowCheck &= m_nMessageBoxType != kPayment;

    SetChildVisible(kOk, m_nMessageBoxStyle != kNoButtons);
    SetChildVisible(kCancel, m_nMessageBoxStyle != kNoButtons && m_nMessageBoxStyle != kOkOnly);
    SetChildUtf8(kTitle, TitleOf(m_nMessageBoxStyle == kOkCancel));
    // The close button does what the style's own answer does: OK for a lone OK, Cancel for a
    // question. Without buttons it is disabled too.
    if (m_nMessageBoxStyle == kNoButtons)
        SetChildEnable(kClose, false);
    else
        OnTap(kClose,
              m_nMessageBoxStyle == kOkOnly ? &MessageBoxCL::OK_OnLButtonUp : &MessageBoxCL::Cancle_OnLButtonUp);

    // A lone OK is moved, as its place in the script leaves room for Cancel. In a frame 400 wide
    // an OK of 100 goes to x = 150; without a frame to centre in, it takes Cancel's place. The
    // height is Cancel's in both cases.
    if (m_nMessageBoxStyle == kOkOnly && ok && cancel) {
        const RDWnd2DBaseCL* frame = centerLoneOk ? Child("GUI_2") : nullptr;
        const int x = frame ? (frame->GetSizeM().width - ok->GetSizeM().width) / 2 : cancel->GetPosM().x;
        ok->SetPosM(x, cancel->GetPosM().y);
    }

    SetKeyFocusM(true);
    SetChildEnable("MessageText", false);
    MakeReadOnly("MessageText");
}

void MessageBoxCL::SetUpCheck()
{
    auto* check = Child<RDWnd2DCheckCL>(kCheck);
    if (!check)
        return;
    // This control takes GBK, unlike the UTF-8 setters used for the other texts.
    check->SetText(GbkText(kTextDoNotAskAgain));
    check->SetTextColorM(kOpaqueWhite);
    check->SetVisibleM(m_bShowCheck);
    check->SetCheckM(false);
}

void MessageBoxCL::SetMessageBoxType(int type)
{
    m_nMessageBoxType = type;
    SetChildVisible(kCheck, GetNeedShow(type));
}

void MessageBoxCL::SetMessageBoxType(int type, uint64_t itemGuid)
{
    m_nMessageBoxType = type;
    m_pMessageParam = itemGuid;
}

void MessageBoxCL::SetMessageBoxStyle(int style)
{
    m_nMessageBoxStyle = style;
    SetChildVisible(kCancel, style == kOkCancel);
    SetChildVisible(kOk, style == kOkOnly || style == kOkCancel);
    SetChildUtf8(kTitle, TitleOf(style == kOkCancel));
    // The style decides what Escape does, so it is worked out again here.
    UpdateEscape();
}

void MessageBoxCL::UpdateEscape()
{
    // Escape dismisses a modal notice, as Enter and its close button do, and answers a question no, as Cancel does;
    // a box without buttons waits for its owner. Being on top, it takes the key before the window beneath.
    RDUIManagerCL* manager = RDGetUIManager();
    const auto& modal = manager->GetPopUpDialogListM();
    if (std::ranges::find(modal, this) == modal.end())
        return;
    // For kOkCancel both are true. For kOkOnly Escape closes, but the box does not count as a
    // question. For kNoButtons both are false.
    SetIsESCClose(m_nMessageBoxStyle != kNoButtons);
    manager->SetAsksQuestion(this, m_nMessageBoxStyle != kOkOnly && m_nMessageBoxStyle != kNoButtons);
}

void MessageBoxCL::CloseByEscapeM()
{
    // The notice's button would start a payment, which a key that dismisses must not.
    if (m_nMessageBoxStyle == kOkOnly && m_nMessageBoxType != kPayment)
        OK_OnLButtonUp();
    else if (m_nMessageBoxStyle != kOkOnly)
        Cancle_OnLButtonUp();
    else
        CloseM();
}

std::string MessageBoxCL::TitleOf(bool asks)
{
    return Text(asks ? kTextQuestion : kTextNotice);
}

void MessageBoxCL::SetShowCheckShowControl(bool show)
{
    m_bShowCheck = show;
    SetChildVisible(kCheck, show);
}

// Exactly one of the two buttons is made the active one; any event other than MessageBoxOK picks
// Cancel.
void MessageBoxCL::SetDefaultButton(WndEvent event)
{
    if (auto* ok = Child<RDWnd2DButtonCL>(kOk))
        ok->SetIsActiveBtn(event == WndEvent::MessageBoxOK);
    if (auto* cancel = Child<RDWnd2DButtonCL>(kCancel))
        cancel->SetIsActiveBtn(event != WndEvent::MessageBoxOK);
}

void MessageBoxCL::RememberCheck() const
{
    if (const auto* check = Child<RDWnd2DCheckCL>(kCheck))
        SetNeedShow(m_nMessageBoxType, !check->GetCheckM());
}

void MessageBoxCL::OK_OnLButtonUp()
{
    // Payment goes its own way: it toggles the payment window and closes, with no event raised and
    // no tick stored.
    if (m_nMessageBoxType == kPayment) {
        TogglePayment();
        CloseM();
        return;
    }
    if (m_nMessageBoxType == kPlain)
        RaiseEventM(WndEvent::MessageBoxOK, EventDataD(this, 1));
    DOOK();
}

void MessageBoxCL::DOOK()
{
    // The action runs first because it needs the parameter, which is then cleared so that the same
    // item or request cannot be acted on twice. The tick is read before the box closes.
    RunOkAction();
    m_pMessageParam = {};
    RememberCheck();
    CloseM();
}

void MessageBoxCL::Cancle_OnLButtonUp()
{
    // Raised for every type, unlike MessageBoxOK, so a cancel handler also works on a typed box.
    // The type's own cancel action runs last, after the box has been closed.
    RaiseEventM(WndEvent::MessageBoxCancel);
    CloseM();
    RememberCheck();
    RunCancelAction();
}
