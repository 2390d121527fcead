#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One run of a reader over bytes from outside: a hostile file fed through the same code path the
// game or the tool takes with such a file. A run never fails by returning: it may only crash, hang
// or blow up, which is what the fuzzer and the replay of kept files watch for.
namespace fuzzing {

using ReaderRun = void (*)(const uint8_t* data, std::size_t size);

struct ReaderTarget {
    const char* name;   // the fuzz target fuzz-<name>, and tests/fixtures/hostile/<name>/
    ReaderRun run;
};

const std::vector<ReaderTarget>& readerTargets();
const ReaderTarget* findReaderTarget(const std::string& name);

// Sets up the world every run reads in: the built resources under a scratch folder searched first
// (where runs put their files), a scratch writable folder (both made once a process), the null
// renderer, audio that keeps only its plays, and log and assertion sinks that drop what they get
// (with OUTPOST_FUZZ_LOG set, the log lines go to standard error).
void prepareWorld(const std::string& resources);

}   // namespace fuzzing
