// Spreads independent jobs over the processor's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace Resources {

/// Calls `job(i)` for every i below `count`. An exception of a job reaches the caller.
template <typename Job>
void ParallelFor(size_t count, const Job& job)
{
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++)
            job(i);
    };
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(std::thread::hardware_concurrency(), 1u)));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    for (auto& worker : workers)
        worker.get();
}

}  // namespace Resources
