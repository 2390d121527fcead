// The benchmarks' main: Google Benchmark's, or `--scan [GATE...]` (FightBench.cpp).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace bench {
int scanCampaign(const std::vector<unsigned>& gates);
}

int main(int argc, char** argv)
{
    // Only the first argument is looked at, so the scan takes over before the library sees any
    // flag.
    if (argc >= 2 && std::string(argv[1]) == "--scan") {
        std::vector<unsigned> gates;
        // Text that is not a number becomes gate 0.
        for (int i = 2; i < argc; ++i) gates.push_back(unsigned(std::strtoul(argv[i], nullptr, 10)));
        return bench::scanCampaign(gates);
    }
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows, so whatever remains is a mistake.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
