/*
 * Runs the network on every call and sends a keep-alive first when more than three seconds have
 * passed since the last.
 */
#include "Classes/App/TimerBaseCL.h"

#include "Classes/Connection/CNetMgr.h"
#include "Foundation/Core/SystemUtil.h"

namespace {

constexpr uint32_t kKeepAliveIntervalMs = 3000;

}  // namespace

TimerBaseCL::TimerBaseCL() : m_lastKeepAlive(SystemUtil::getTime()) {}

void TimerBaseCL::OnTimer()
{
    CNetMgr* network = CNetMgr::GetInstance();
    // The unsigned difference survives a wrap of the counter: 500 after 4294966796 gives 1000.
    if (const uint32_t now = SystemUtil::getTime(); now - m_lastKeepAlive > kKeepAliveIntervalMs) {
        network->SendKeepAlive();
        m_lastKeepAlive = now;
    }
    network->Run();
}
