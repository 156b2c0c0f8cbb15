// The payment gate, and the short connections that payments and account requests open to it.
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Connection/IPayListener.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/RandomGen.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameSettingParse.h"

#include <algorithm>

namespace {

constexpr int kDefaultPayPort = 9003;
constexpr int kFastPayGateMs = 1000;

}  // namespace

IPayListener::~IPayListener()
{
    // Takes the dying listener out of m_payListeners, which holds bare pointers. A listener that
    // outlives the manager finds none and has nothing to do.
    if (CNetMgr* net = CNetMgr::PeekInstance())
        net->ForgetPayListener(*this);
}

void CNetMgr::PayTestInitialize()
{
    DiscardProbes(m_payProbes);
    std::vector<std::string> entries;
    StringHelper::split_by(GameSettingParse::GetInstance()->GetServerList()->m_CloudGateList, entries, ';');
    for (const std::string& entry : entries) {
        TestNetGate& probe = m_payProbes.emplace_back();
        std::vector<std::string> pieces;
        if (StringHelper::split_by(entry, pieces, ':') == 2)
            // A port that is no number is no gate: the probe of port 0 fails like one that is down.
            probe.SetConnectGateInfo(pieces[0], StringHelper::ParseNumber<uint16_t>(pieces[1]).value_or(0), 0, false);
    }
    const std::string& defaultHost = KeySettings::GetInstance()->m_defaultPayGate;
    // The default gate must stay last, where ChoosePayGate falls back on it. It also keeps the
    // list from being empty, which the search for the smallest tick there relies on.
    m_payProbes.emplace_back().SetConnectGateInfo(defaultHost, kDefaultPayPort, 0, false);
    m_payStatus = kPayProbing;
}

void CNetMgr::PayTestRun()
{
    if (m_payStatus != kPayProbing)
        return;
    for (TestNetGate& probe : m_payProbes) {
        probe.PayGateRun();
        // The first probe to finish ends the test for all. The return is essential, as
        // ChoosePayGate clears the vector that this loop walks.
        if (probe.IsFinished()) {
            ChoosePayGate();
            return;
        }
    }
}

// Spreads the load by a random pick among the gates under 1000 ms: of 300, 700 and 1500 ms, one of
// the first two is taken. With only 1200 and 1500 ms, the quicker one is taken.
void CNetMgr::ChoosePayGate()
{
    std::vector<const TestNetGate*> fast;
    for (const TestNetGate& probe : m_payProbes) {
        RDLog("ip = %s, tick = %d", probe.GetIP(), probe.GetConnectTick());
        if (probe.GetConnectTick() < kFastPayGateMs)
            fast.push_back(&probe);
    }

    const TestNetGate* chosen = &*std::ranges::min_element(m_payProbes, {}, &TestNetGate::GetConnectTick);
    if (!fast.empty())
        chosen = fast[std::abs(RandomGen::GetInstance()->GetOneRandNum(std::ssize(fast)))];
    else if (chosen->GetConnectTick() >= int{TestNetGate::kUnmeasured} || chosen->GetIP().empty())
        chosen = &m_payProbes.back();  // the default gate
    // Copied out before DiscardProbes, which destroys the probe that `chosen` points to.
    m_payHost = chosen->GetIP();
    m_payPort = chosen->GetPort();
    RDLog("select ip = %s", m_payHost);

    DiscardProbes(m_payProbes);
    m_payStatus = kPayGateChosen;
}

SessionHandle CNetMgr::CreatePaySocket(IPayListener& owner)
{
    if (m_payStatus != kPayGateChosen || m_payHost.empty())
        return nullptr;
    RDLog("pay ip = %s", m_payHost);
    const SessionHandle session = Open(m_payHost, m_payPort, kGameReceiveLimit);
    // Only an opened connection is entered. The entry lasts until the connection ends or the owner
    // is forgotten, which its destructor sees to.
    if (session)
        m_payListeners[session] = &owner;
    return session;
}

void CNetMgr::SendPayOrRegData(SessionHandle session, const void* bytes, int length)
{
    if (session && bytes)
        SendBuffer(session, bytes, length);
}

// A listener that is not listening is treated as none, so its events are dropped while its entry
// stays.
IPayListener* CNetMgr::FindPayListener(SessionHandle session) const
{
    const auto found = m_payListeners.find(session);
    return found != m_payListeners.end() && found->second->IsListening() ? found->second : nullptr;
}

void CNetMgr::ForgetPayListener(const IPayListener& owner)
{
    for (const auto& [session, listener] : m_payListeners) {
        if (listener == &owner)
            CloseConnection(session);
    }
    // One owner may have several connections, so all entries that name it go.
    std::erase_if(m_payListeners, [&](const auto& entry) { return entry.second == &owner; });
}
