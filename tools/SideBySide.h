#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

// Runs job(0) .. job(count - 1) on `width` threads (0: as many as there are processors), each index
// once, in index order as threads come free; returns when all are done. The jobs must not share
// anything they write.
inline void runSideBySide(std::size_t count, const std::function<void(std::size_t)>& job, std::size_t width = 0)
{
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    if (width == 0) width = std::thread::hardware_concurrency();
    width = std::max<std::size_t>(1, std::min(width, count));
    for (std::size_t w = 0; w < width; ++w)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) job(i);
        });
    for (std::thread& worker : workers) worker.join();
}
