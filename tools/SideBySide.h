#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

// Runs job(0) .. job(count - 1) on as many threads as there are processors, each index once; returns
// when all are done. The jobs must not share anything they write.
inline void runSideBySide(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    const std::size_t width = std::max<std::size_t>(1, std::min<std::size_t>(std::thread::hardware_concurrency(), count));
    for (std::size_t w = 0; w < width; ++w)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) job(i);
        });
    for (std::thread& worker : workers) worker.join();
}
