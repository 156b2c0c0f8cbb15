#include "Foundation/Core/TickCount.h"

#include <atomic>

namespace {
std::atomic<uint32_t> g_curTime = 0;
std::atomic<int> g_frameCount = 0;
}  // namespace

uint32_t RDGetTickCount()
{
    return g_curTime.load(std::memory_order_relaxed);
}

void RDSetTickCount(uint32_t tick)
{
    g_curTime.store(tick, std::memory_order_relaxed);
}

int RDGetFrameCount()
{
    return g_frameCount.load(std::memory_order_relaxed);
}

void RDAddFrameCount()
{
    g_frameCount.fetch_add(1, std::memory_order_relaxed);
}

void RDSetFrameCount(int count)
{
    g_frameCount.store(count, std::memory_order_relaxed);
}
