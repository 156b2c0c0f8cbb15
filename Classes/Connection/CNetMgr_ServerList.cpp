// Replacing the list of gates while the client runs.
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"

// Also drops a pending relogin, so the new status alone decides what DLSvrListRun does next.
void CNetMgr::SetDLSvrListStatus(SvrListStatus status)
{
    m_svrListStatus = status;
    m_reloginPending = false;
}

// Acts once on each request, since both branches set the status back to kSvrListIdle before they
// return.
void CNetMgr::DLSvrListRun()
{
    if (m_svrListStatus == kSvrListWanted || m_svrListStatus == kSvrListWantedToReconnect)
        DownloadSvrList(m_svrListStatus == kSvrListWantedToReconnect);
    else if (m_svrListStatus == kSvrListSupplied)
        UseNewSvrListToRec();
}

/// The box stays until a script supplies the list.
void CNetMgr::DownloadSvrList(bool reconnect)
{
    CloseMainSession();
    constexpr int kTextFetchingList = 352;
    // An open box under this name is reused, so repeated requests do not stack boxes.
    MessageBoxCL* box = MessageBoxCL::Find(MessageBoxCL::kNetName);
    if (!box)
        box = MessageBoxCL::Show(Text(kTextFetchingList), MessageBoxCL::kPlain, MessageBoxCL::kNoButtons,
                                 MessageBoxCL::kNetName);
    if (reconnect)
        box->SetMessageStrParam("重连");
    m_svrListStatus = kSvrListIdle;
    ResetLink();
}

void CNetMgr::UseNewSvrListToRec()
{
    m_reloginPending = false;
    CloseMainSession();
    if (MessageBoxCL* box = MessageBoxCL::Find(MessageBoxCL::kNetName))
        box->CloseM();
    m_svrListStatus = kSvrListIdle;
    ResetLink();

    GameSettingParse::GetInstance()->RebuildServerInfoList();
    // An open server window is closed and shown again after the rebuild, so that it starts from
    // the new list.
    if (GetWnd<ServerSelect>()) {
        CloseWnd<ServerSelect>();
        ShowWnd<ServerSelect>();
    }
    // A copy is kept because m_gates can be empty after TestInitialize. In that case the old gates
    // return and the client reconnects through them; otherwise the new gates are tested.
    std::vector<TestServerInfo> oldGates = m_gates;
    TestInitialize({}, kTestIdle);
    if (m_gates.empty()) {
        m_gates = std::move(oldGates);
        DoReconnet();
    } else {
        BackupNetSessionTest();
    }
}
