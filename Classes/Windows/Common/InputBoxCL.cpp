/*
 * Asks the player for one line of text and turns the answer into a request. Show builds a modal
 * box whose type, fixed at construction, tells Submit where the text goes. The confirm button and
 * the Enter key share one handler, which closes the box unless the text is empty or Submit returns
 * false. What a type needs besides the text, such as the server's box id or the title's id, must
 * be set on the box after Show and before the player confirms.
 */
#include "Classes/Windows/Common/InputBoxCL.h"

#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Common/ScriptForm.h"
#include "Classes/Windows/Social/ChatBlockListWnd.h"
#include "Foundation/Text/CVarTypeCvt.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Message.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr int kTextEmptyInput = 156;
constexpr RDColor kTextColor = 0xFFD2CA66;
constexpr size_t kMaxAnswerBytes = 256;

}  // namespace

// Attached at the message boxes' own z-order, and only after the title is set. The pointer is
// returned so that the caller can add a limit, a first text or an id.
InputBoxCL* InputBoxCL::Show(int type, const std::string& title)
{
    auto* box = new InputBoxCL("InputBox", RDGetWndDeskTop(), type, kModal);
    box->SetInputBoxTitle(title);
    box->AttachNode(MessageBoxCL::kZOrder);
    return box;
}

InputBoxCL::InputBoxCL(const std::string& name, RDWndBaseCL* parent, int type, uint32_t style)
    : GameWnd(name, parent), m_type(type)
{
    // Build comes first: the lines below look up the controls by name, and those exist only once
    // the script has made them.
    Build("InputBox");
    CenterInParent(*this);
    OnTap("ConfirmBtn", &InputBoxCL::ConfirmBtn_OnLButtonUp);
    OnTap("CloseBtn", &InputBoxCL::CancelBtn_OnLButtonUp);
    OnTap("CancelBtn", &InputBoxCL::CancelBtn_OnLButtonUp);
    SetUpEdits();
    // The bit test binds tighter than the conditional, so style 1 adds the modal flag and style 0
    // leaves only Escape and dragging.
    const int modal = style & kModal ? Tools::kWndModal : 0;
    Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable | modal);
}

void InputBoxCL::SetUpEdits()
{
    MakeLabel("TitleEdit", RDWnd2DEditCL::kCenterHorizontally);
    if (auto* title = Child<RDWnd2DEditCL>("TitleEdit"))
        title->SetTextColor(kTextColor);
    if (auto* edit = Child<RDWnd2DEditCL>("TextEdit")) {
        edit->SetTextColor(kTextColor);
        // The field takes the input at once, so the player can type without tapping it.
        edit->SetActiveM(true);
    }
    Bind("TextEdit", WndEvent::EditKeyEnter, &InputBoxCL::ConfirmBtn_OnLButtonUp);
}

// Without this call the box sets no limit of its own.
void InputBoxCL::SetTextMaxCharNum(int bytes)
{
    if (auto* edit = Child<RDWnd2DEditCL>("TextEdit")) {
        edit->SetMaxCharNum(bytes);
        edit->SetShowsLimit(true);
    }
}

// Serves both the cancel and the close button, so for kFamilyCreate neither of them closes the
// box.
void InputBoxCL::CancelBtn_OnLButtonUp()
{
    if (m_type != kFamilyCreate)
        CloseM();
}

void InputBoxCL::ConfirmBtn_OnLButtonUp()
{
    // Only a wholly empty field is refused here; a text of spaces passes on to Submit.
    const std::string text = GetChildText("TextEdit");
    if (text.empty())
        MessageBoxCL::Show(Text(kTextEmptyInput));
    else if (Submit(text))
        CloseM();
}

// The first six cases return the manager's own verdict, so a refused name leaves the box open for
// another try. The others send and fall through to true. A type without a case, such as 11, sends
// nothing and still closes the box.
bool InputBoxCL::Submit(const std::string& text)
{
    switch (m_type) {
    case kFamilyAlly:
        return CFamilyDataMgr::GetInstance()->FamilyAddAllyOrEnemyReq(Proto::kFamilyAlly, text);
    case kFamilyEnemy:
        return CFamilyDataMgr::GetInstance()->FamilyAddAllyOrEnemyReq(Proto::kFamilyEnemy, text);
    case kFamilyCreate:
        return CFamilyDataMgr::GetInstance()->FamilyCreateReq(text);
    case kFamilyTitleCreate:
        return CFamilyDataMgr::GetInstance()->FamilyTitleCreateReq(text);
    case kFamilyTitleEdit:
        return CFamilyDataMgr::GetInstance()->FamilyTitleEditReq(static_cast<int>(GetWndParam()), text);
    // The same request as kFamilyQuit below, but here a refusal keeps the box open, while there
    // the result is ignored.
    case kFamilyLeave:
        return CFamilyDataMgr::GetInstance()->FamilyQuitReqEx(text);
    case kFamilyInvite:
        CFamilyDataMgr::GetInstance()->FamilyInviteReqSend(text);
        break;
    case kFamilyQuit:
        CFamilyDataMgr::GetInstance()->FamilyQuitReqEx(text);
        break;
    case kAddFriend:
        CFriendDataMgr::GetInstance()->ReqForAddFriend(text);
        break;
    case kTeamInvite:
        CTeamDataMgr::GetInstance()->TeamCatchReq(text);
        break;
    case kTeamKick:
        CTeamDataMgr::GetInstance()->TeamKickReq(text);
        break;
    case kFamilyWar:
        SendScriptForm("行会战申请表单", {text});
        break;
    case kCastleWar:
        SendScriptForm("攻城战申请表单", {text, "1"});
        break;
    case kAskMaster:
        SendScriptForm("拜师表单", {text});
        break;
    case kPropose:
        SendScriptForm("求婚表单", {text});
        break;
    case kServerDialog:
        AnswerServer(text);
        break;
    case kChatBlock:
        // If the block list is not open, the name is dropped and the box closes all the same. This
        // is the one type whose text is trimmed of spaces.
        if (auto* list = GetWnd<ChatBlockListWnd>()) {
            std::string name = text;
            list->AddToChatBlockList(CVarTypeCvt::trim(name, " "));
        }
        break;
    }
    return true;
}

void InputBoxCL::AnswerServer(std::string_view text) const
{
    auto answer = MakeMessage<Proto::InputDlgAck>();
    answer.inputBoxId = m_serverBoxId;
    // The cut is counted in bytes: of a 300-byte answer the first 256 go out, and a shorter one
    // goes whole.
    answer.text.Assign(answer.textLength, text.substr(0, kMaxAnswerBytes));
    CNetMgr::GetInstance()->SendPkg(answer);
}
