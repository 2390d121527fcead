// One libFuzzer target: the reader run named by OUTPOST_FUZZ_TARGET over each input.
#include <cstdio>
#include <cstdlib>

#include "readers/ReaderRuns.h"

namespace {
const fuzzing::ReaderTarget* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    target = fuzzing::findReaderTarget(OUTPOST_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "fuzz: no reader run named %s\n", OUTPOST_FUZZ_TARGET);
        std::abort();
    }
    fuzzing::prepareWorld(OUTPOST_RESOURCES);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    target->run(data, size);
    return 0;
}
