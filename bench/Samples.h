#pragma once
// Frame times a benchmark case collects itself, reported as its min, median, p99 and worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

class Samples {
public:
    void add(double seconds) { m_seconds.push_back(seconds); }
    // Times `work` and keeps the time; returns it in seconds.
    template <class Work>
    double time(Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        add(seconds);
        return seconds;
    }
    // Counters in milliseconds, named after what they measure ("" for the frame itself).
    void report(benchmark::State& state, const std::string& what = "", bool withP99 = false) const
    {
        if (m_seconds.empty()) return;
        std::vector<double> sorted = m_seconds;
        std::sort(sorted.begin(), sorted.end());
        const std::string prefix = what.empty() ? "" : what + " ";
        state.counters[prefix + "min ms"] = sorted.front() * 1000;
        state.counters[prefix + "median ms"] = sorted[sorted.size() / 2] * 1000;
        if (withP99) state.counters[prefix + "p99 ms"] = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)] * 1000;
        state.counters[prefix + "max ms"] = sorted.back() * 1000;
    }

private:
    std::vector<double> m_seconds;
};

}   // namespace bench
