/*
 * Opens the boxes for asking a master, for proposing and for answering a proposal, and sends that
 * last answer as a script form. AckMarry shows the question and stores the proposal's text in the
 * box; AckMarryOKCancel reads it back when the box closes, so no state is held here between the
 * two.
 */
#include "Classes/DataMgr/CShowFromDataMgr.h"

#include "Classes/Connection/CNetMgr.h"
#include "Classes/Windows/Common/InputBoxCL.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Common/ScriptForm.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Message.h"
#include "Network/Protocol/Messages/FormMessages.h"

namespace {

constexpr int kTextAcceptProposal = 393;
constexpr int kTextProposeTitle = 394;
constexpr int kTextMasterTitle = 395;

void AskForName(int type, int title)
{
    InputBoxCL* box = InputBoxCL::Show(type, Text(title));
    box->SetTextMaxCharNum(CShowFromDataMgr::kMaxNameChars);
}

}  // namespace

void CShowFromDataMgr::ReqMaster()
{
    AskForName(InputBoxCL::kAskMaster, kTextMasterTitle);
}

void CShowFromDataMgr::ReqMarry()
{
    AskForName(InputBoxCL::kPropose, kTextProposeTitle);
}

void CShowFromDataMgr::AckMarry(const std::string& text)
{
    // Both parts are GBK, so they are joined first and converted once.
    MessageBoxCL* box = MessageBoxCL::Show(StringHelper::convertGBKToUTF8(text + GbkText(kTextAcceptProposal), true),
                                           MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
    const auto answer = [](EventDataD& event) { CShowFromDataMgr::GetInstance()->AckMarryOKCancel(event); };
    box->SetOnCloseOK(answer);
    box->SetOnCloseCancel(answer);
    // Keeps the GBK text, not the converted one on show, since the form carries it back to the
    // server.
    box->SetMessageStrParam(text);
}

void CShowFromDataMgr::AckMarryOKCancel(EventDataD& event)
{
    const auto* box = dynamic_cast<const MessageBoxCL*>(event.m_pWnd);
    if (!box || box->GetMessageStrParam().empty())
        return;
    // The answer is one raw byte. The count constructor keeps a zero byte, where a literal would
    // give an empty string.
    const std::vector<FormParam> params = {{Proto::kFormParamText, box->GetMessageStrParam()},
                                           {Proto::kFormParamByte, std::string(1, event.m_lParam != 0 ? '\1' : '\0')}};
    const auto form = MakeScriptForm(Gbk("结婚表单"), params);
    CNetMgr::GetInstance()->SendSubmitForm(*form);
}
