/*
 * Shows a text with one or two buttons and sends the server the dialog's id with the index of the
 * button tapped. SetButtonData stores that index in each button as its window parameter, and the
 * tap handler reads it back. The server id has to be set before a tap, since the answer carries
 * whatever it holds then.
 */
#include "Classes/Windows/Quest/ServerReqMessageBox.h"

#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr const char* kButtons[] = {"Button0", "Button1"};

}  // namespace

ServerReqMessageBox::ServerReqMessageBox(const std::string& name) : GameWnd(name)
{
    BuildScript("ServerReqMessageBox");
    CenterInParent(*this);
    MakeReadOnly("MessageText");
    CloseOnTap("Close");
    Tools::ModifyWndProperty(this, Tools::kWndModal);
}

void ServerReqMessageBox::SetMessageText(const std::string& text)
{
    if (auto* view = Child<RDWnd2DRichEditCL>("MessageText"))
        view->AppendGbkString(text);
}

void ServerReqMessageBox::SetButtonData(const std::vector<MessageBoxButton>& buttons)
{
    // Both are hidden before the count is checked, so an unusable list leaves none in view and a
    // single button does not leave the second one showing.
    for (const char* name : kButtons)
        SetChildVisible(name, false);
    if (buttons.empty() || buttons.size() > std::size(kButtons))
        return;
    m_vecButtons = buttons;
    const bool asks = buttons.size() > 1;
    SetChildUtf8("Title", MessageBoxCL::TitleOf(asks));
    // Escape closes it as its Close does, answering nothing, before any window beneath; a notice is also dismissed
    // by an Enter that came while the player was typing elsewhere, a question waits for a tap then.
    SetIsESCClose(true);
    RDGetUIManager()->SetAsksQuestion(this, asks);
    for (uint32_t index = 0; index < buttons.size(); ++index) {
        if (RDWnd2DBaseCL* button = OnTap(kButtons[index], &ServerReqMessageBox::OnButtonLButtonUp)) {
            button->SetVisibleM(true);
            button->SetWndParam(index);
            button->SetTextM(buttons[index].caption);
        }
    }
}

void ServerReqMessageBox::OnButtonLButtonUp(EventDataD& event)
{
    // A tap on "Button1" of two sends index 1. An index outside the stored list sends nothing, yet
    // the box still closes.
    if (const uint32_t index = event.m_pWnd->GetWndParam(); index < m_vecButtons.size()) {
        auto answer = MakeMessage<Proto::MsgDlgAck>();
        answer.dialogId = static_cast<uint32_t>(m_nServerID);
        answer.buttonIndex = static_cast<uint8_t>(index);
        CNetMgr::GetInstance()->SendPkg(answer);
    }
    CloseM();
}
