// outpost-tool's command line: what every command answers before it does anything.
#include <filesystem>
#include <gtest/gtest.h>

#include "support/HostProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(ToolCommandLineTest, HelpAnywhereShowsTheUsageAndDoesNothingElse)
{
    const fs::path scratch = host_process::scratchDirectory();
    const fs::path here = scratch / "here";   // the tool runs in it: a file named after an option would land here
    fs::create_directories(here);
    const std::string inHere = "cd " + host_process::shellQuoted(here.string()) + " && SDL_VIDEODRIVER=dummy";
    const std::vector<std::vector<std::string>> cases = {
        {"--help"}, {"-h"}, {"save", "new", "--help"}, {"save", "new", "out.sys", "-h"}, {"balance", "--help"}, {"content", "build", "--help"},
    };
    for (const auto& args : cases) {
        const auto run = host_process::runProgram("tools/outpost-tool", args, scratch, inHere);
        EXPECT_EQ(run.exitCode, 0) << ::testing::PrintToString(args);
        EXPECT_EQ(run.out.rfind("Usage: outpost-tool", 0), 0u) << run.out;
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
    EXPECT_TRUE(fs::is_empty(here)) << "no command ran, so nothing was written";
}

}   // namespace
