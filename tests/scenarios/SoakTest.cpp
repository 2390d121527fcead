// The soak: an hour of game time, gate after gate in one process, with flat memory.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/HostProcess.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// Under AddressSanitizer freed memory waits in a quarantine that fills for a long while, so it is
// turned off. The resident memory still holds the sanitizer's own records, which keep growing by
// a megabyte or so an hour; there LeakSanitizer's check when the soak ends judges what was kept,
// and only a gross growth fails. Without the sanitizer an hour grows by nothing at all.
const char* kLauncher = "SDL_VIDEODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:quarantine_size_mb=0\"";
const char* kAllowedGrowthMb = kSanitized ? "5" : "1";

host_process::Result soak(const std::vector<std::string>& args)
{
    return host_process::runProgram("bench/outpost-soak", args, host_process::scratchDirectory(), kLauncher);
}

struct Reading {
    unsigned hours = 0, minutes = 0, seconds = 0;
    unsigned long round = 0, fights = 0, won = 0;
    double residentMb = 0;
};

std::vector<Reading> readings(const std::string& out)
{
    std::vector<Reading> found;
    for (const std::string& line : host_process::lines(out)) {
        Reading r;
        if (std::sscanf(line.c_str(), " %u:%u:%u %lu %lu %lu %lf MB", &r.hours, &r.minutes, &r.seconds, &r.round, &r.fights, &r.won,
                        &r.residentMb) == 7)
            found.push_back(r);
    }
    return found;
}

TEST(Soak, AnHourOfGateAfterGateKeepsMemoryFlat)
{
    const host_process::Result run = soak({"--game-hours", "1", "--every-minutes", "10", "--max-growth-mb", kAllowedGrowthMb});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::vector<Reading> taken = readings(run.out);
    ASSERT_EQ(taken.size(), 6u) << run.out;
    EXPECT_EQ(taken.back().hours, 1u);
    // Many rounds of the eight default gates, fights won and lost: the game really went round.
    EXPECT_GE(taken.back().round, 4u) << run.out;
    EXPECT_GT(taken.back().won, 0u) << run.out;
    EXPECT_LT(taken.back().won, taken.back().fights) << run.out;
    for (std::size_t i = 1; i < taken.size(); ++i) EXPECT_GT(taken[i].fights, taken[i - 1].fights) << run.out;
    EXPECT_NE(run.out.find(": flat ("), std::string::npos) << run.out;
}

TEST(Soak, TooShortToJudgeOrAGateTheGameLacksFails)
{
    const host_process::Result tooShort = soak({"--game-minutes", "2"});
    EXPECT_EQ(tooShort.exitCode, 1) << tooShort.out;
    EXPECT_NE(tooShort.out.find("did not end"), std::string::npos) << tooShort.out;

    const host_process::Result unknownGate = soak({"--gates", "19201,99999"});
    EXPECT_EQ(unknownGate.exitCode, 2);
    EXPECT_NE(unknownGate.err.find("gate 99999"), std::string::npos) << unknownGate.err;
}

TEST(Soak, AWrongCommandLineIsOneLineAndExitCodeTwo)
{
    const std::vector<std::vector<std::string>> wrong = {
        {"--game-hours", "-1"}, {"--game-minutes", "soon"}, {"--gates", "19201,,19218"},
        {"--gates", "19201.5"}, {"--every-minutes"},        {"--loud"},
    };
    for (const auto& args : wrong) {
        const host_process::Result run = soak(args);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(args);
        EXPECT_NE(run.err.find("outpost-soak: "), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

}   // namespace
