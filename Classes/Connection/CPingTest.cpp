/*
 * Measures how long a connection to a host takes to be established. Connect notes the session and
 * start time under the host's name, and OnEstablish finds the probe by session, stores the delay
 * and closes the connection.
 */
#include "Classes/Connection/CPingTest.h"

#include "Classes/Connection/CNetMgr.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Crypto/KeySettings.h"

namespace {

void Close(SessionHandle& session)
{
    if (CNetMgr* net = CNetMgr::PeekInstance(); net && session)
        net->CloseConnection(session);
    session = nullptr;
}

}  // namespace

CPingTest::~CPingTest()
{
    for (auto& [host, probe] : m_probes)
        Close(probe.session);
}

void CPingTest::Connect(const std::string& host)
{
    Probe& probe = m_probes[host];
    // Without this, starting over would overwrite the handle of a connection that is still open.
    Close(probe.session);
    probe = {CNetMgr::GetInstance()->TestConnectToServer(host, m_port), SystemUtil::getTime()};
}

void CPingTest::OnEstablish(SessionHandle session)
{
    const KeySettings& keys = *KeySettings::GetInstance();
    for (auto& [host, probe] : m_probes) {
        if (probe.session != session)
            continue;
        const int delay = static_cast<int>(SystemUtil::getTime() - probe.startTime);
        // Two separate tests, so one host configured for both pings fills both delays.
        if (host == keys.m_pingHost1)
            m_firstDelay = delay;
        if (host == keys.m_pingHost2)
            m_secondDelay = delay;
        Close(probe.session);
    }
}
