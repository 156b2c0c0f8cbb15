/*
 * Keeps the pending requests in a map from kind to queue, where a queue exists only while it holds
 * an entry. Adding creates the queue, and popping or clearing erases it once it runs empty, so a
 * lookup that finds a queue may read its front at once. Both pop methods find their entry through
 * the matching get method and hand it to one shared routine that unlinks it.
 */
#include "Foundation/Core/ZCallBackMgr.h"

#include "Foundation/Core/T_Singleton.h"

#include <algorithm>

ZCallBackMgr ZCallBackMgr::s_instance;

namespace {

/// Pending callbacks refer to the game's singletons, so they must not survive them.
struct CancelOnReset : T_Singleton<CancelOnReset> {
    ~CancelOnReset() override { ZCallBackMgr::s_instance.ClearAllCallBack(); }
};

}  // namespace

void ZCallBackMgr::AddCallBack(const std::string& name, const CallBackFunData& record)
{
    // Asked for on each add, so that the object whose destructor clears the queues exists whenever
    // there is something to clear.
    CancelOnReset::GetInstance();
    m_queues[name].push_back(record);
}

int ZCallBackMgr::GetCallBackCount(const std::string& name) const
{
    const auto queue = m_queues.find(name);
    return queue == m_queues.end() ? 0 : static_cast<int>(queue->second.size());
}

int ZCallBackMgr::GetCallBackCount(const std::string& name, const std::string& subKey) const
{
    const auto queue = m_queues.find(name);
    if (queue == m_queues.end())
        return 0;
    return static_cast<int>(std::ranges::count(queue->second, subKey, &CallBackFunData::m_subKey));
}

CallBackFunData* ZCallBackMgr::GetNextCallBack(const std::string& name)
{
    const auto queue = m_queues.find(name);
    // No test for an empty queue is needed: one that is found holds at least one entry.
    return queue == m_queues.end() ? nullptr : &queue->second.front();
}

CallBackFunData* ZCallBackMgr::GetNextCallBack(const std::string& name, const std::string& subKey)
{
    const auto queue = m_queues.find(name);
    if (queue == m_queues.end())
        return nullptr;
    // Searches from the front, so the oldest entry with this sub-key wins.
    const auto entry = std::ranges::find(queue->second, subKey, &CallBackFunData::m_subKey);
    return entry == queue->second.end() ? nullptr : &*entry;
}

CallBackFunData ZCallBackMgr::PopNextCallBack(const std::string& name)
{
    return Take(name, GetNextCallBack(name));
}

CallBackFunData ZCallBackMgr::PopNextCallBack(const std::string& name, const std::string& subKey)
{
    return Take(name, GetNextCallBack(name, subKey));
}

CallBackFunData ZCallBackMgr::Take(const std::string& name, CallBackFunData* entry)
{
    if (!entry)
        return {};
    // Moved out first, since the removal below destroys the node that the pointer refers to.
    CallBackFunData record = std::move(*entry);
    const auto queue = m_queues.find(name);
    // Compares addresses, not contents, so other entries with the same sub-key stay queued.
    queue->second.remove_if([entry](const CallBackFunData& each) { return &each == entry; });
    if (queue->second.empty())
        m_queues.erase(queue);
    return record;
}

void ZCallBackMgr::ClearCallBack(const std::string& name, const std::string& subKey)
{
    const auto queue = m_queues.find(name);
    if (queue == m_queues.end())
        return;
    queue->second.remove_if([&](const CallBackFunData& each) { return each.m_subKey == subKey; });
    if (queue->second.empty())
        m_queues.erase(queue);
}

void ZCallBackMgr::ClearCallBack(const std::string& name)
{
    // Taken out first, since a release callback may use the manager.
    const auto queue = m_queues.extract(name);
    if (!queue)
        return;
    // The detached node owns these entries until the method returns. What a release callback adds
    // under the same name goes into a new queue and survives this call.
    for (CallBackFunData& entry : queue.mapped()) {
        if (entry.m_context && entry.m_release)
            entry.m_release(entry.m_context, 0);
    }
}

void ZCallBackMgr::ClearAllCallBack()
{
    // The first queue is looked up afresh on each turn, because release callbacks may change the
    // map. Entries that they add are cleared as well.
    while (!m_queues.empty())
        ClearCallBack(std::string(m_queues.begin()->first));
}
