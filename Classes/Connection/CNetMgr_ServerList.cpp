// Replacing the list of gates while the client runs.
#include "Classes/Connection/CNetMgr.h"
#include "GameData/Settings/GameSettingParse.h"

void CNetMgr::SetDLSvrListStatus(SvrListStatus status)
{
    m_svrListStatus = status;
    m_reloginPending = false;
}

void CNetMgr::DLSvrListRun()
{
    if (m_svrListStatus == kSvrListWanted || m_svrListStatus == kSvrListWantedToReconnect)
        DownloadSvrList(m_svrListStatus == kSvrListWantedToReconnect);
    else if (m_svrListStatus == kSvrListSupplied)
        UseNewSvrListToRec();
}

/// The box stays until a script supplies the list.
void CNetMgr::DownloadSvrList([[maybe_unused]] bool reconnect)
{
    CloseMainSession();
    // TODO(MessageBoxCL): show "NetMessageBox" (new: type 0, style 2, text 352); parameter "重连" when reconnecting
    m_svrListStatus = kSvrListIdle;
    ResetLink();
}

void CNetMgr::UseNewSvrListToRec()
{
    m_reloginPending = false;
    CloseMainSession();
    // TODO(MessageBoxCL): close "NetMessageBox"
    m_svrListStatus = kSvrListIdle;
    ResetLink();

    GameSettingParse::GetInstance()->RebuildServerInfoList();
    // TODO(ServerSelect): if the server selection is open, close it and show it again
    std::vector<TestServerInfo> oldGates = m_gates;
    TestInitialize({}, kTestIdle);
    if (m_gates.empty()) {
        m_gates = std::move(oldGates);
        DoReconnet();
    } else {
        BackupNetSessionTest();
    }
}
