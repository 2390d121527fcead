// What the built game prints on standard error: nothing on a normal walk through the menus, the
// trace lines only with --verbose, one line at most from a sound system that cannot start; and a
// requested file that was not written fails the run.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/FightScenario.h"
#include "support/HostProcess.h"

namespace {

using fight_scenario::tap;

// Home: sign-in (prize taken), settings, help, about, shop, more games, each closed again; then start,
// the first area, its first chapter, its first gate; the pre-game scene with both tabs and their
// guides; back to the gate screen, the carousel, the world map and home.
const std::string kMenuWalk = tap(10, 110, 300) + tap(30, 400, 115) + tap(50, 722, 392) +   // sign-in
                              tap(70, 110, 230) + tap(90, 400, 125) +                       // settings
                              tap(110, 110, 160) + tap(130, 650, 400) +                     // help
                              tap(150, 690, 300) + tap(170, 639, 390) +                     // about
                              tap(190, 400, 150) + tap(210, 744, 434) +                     // shop
                              tap(230, 690, 230) +                                          // more games
                              tap(250, 400, 230) + tap(340, 170, 140) + tap(370, 400, 240) + tap(400, 170, 240) + tap(430, 500, 300) +
                              tap(450, 110, 280) + tap(470, 500, 300) + tap(490, 110, 350) + tap(520, 90, 445) + tap(550, 90, 440) +
                              tap(580, 90, 440) + tap(610, 90, 440);
constexpr unsigned long kWalkFrames = 640;
constexpr unsigned long kWindowFrames = 120;

class HostConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scratch = host_process::scratchDirectory();
        std::ofstream(scratch / "walk.txt") << kMenuWalk;
    }

    std::vector<std::string> walkArgs(bool headless) const
    {
        std::vector<std::string> args = {"--frames",    std::to_string(kWalkFrames),
                                         "--save-dir",  (scratch / "save").string(),
                                         "--input",     (scratch / "walk.txt").string(),
                                         "--date",      fight_scenario::kDate,
                                         "--dump-tree", (scratch / "end.json").string() + "@" + std::to_string(kWalkFrames)};
        if (headless) args.insert(args.begin(), "--headless");
        return args;
    }
    // A window on SDL's dummy video driver, with the sound system named.
    host_process::Result runInWindow(const std::vector<std::string>& args, const std::string& audioDriver) const
    {
        return host_process::run(args, scratch,
                                 "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=" + audioDriver + " ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0");
    }

    std::filesystem::path scratch;
};

TEST_F(HostConsoleTest, AWalkThroughTheMenusPrintsNothingOnStandardError)
{
    const auto headless = host_process::run(walkArgs(true), scratch);
    ASSERT_EQ(headless.exitCode, 0) << headless.err;
    EXPECT_EQ(headless.err, "");
    EXPECT_EQ(fight_scenario::nodesOfClass(scratch / "end.json", "VqHomeUi").size(), 1u) << "the walk came back home";
    EXPECT_NE(headless.out.find("\"screen\":\"VqHomeUi\""), std::string::npos) << headless.out;

    // A window keeps the real clock: a shorter walk (the home screen's dialogs) is enough there.
    std::vector<std::string> windowArgs = walkArgs(false);
    windowArgs[1] = std::to_string(kWindowFrames);
    windowArgs.back() = (scratch / "window.json").string() + "@" + std::to_string(kWindowFrames);
    const auto window = runInWindow(windowArgs, "dummy");
    ASSERT_EQ(window.exitCode, 0) << window.err;
    EXPECT_EQ(window.err, "") << "a window with the dummy sound driver";
}

TEST_F(HostConsoleTest, VerboseAlsoPrintsTheTraceLines)
{
    std::vector<std::string> args = walkArgs(true);
    args.push_back("--verbose");
    const auto result = host_process::run(args, scratch);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> lines = host_process::lines(result.err);
    for (const char* trace : {"LsTouchEvent()", "LsTouch()", "mSignDayIdx:0", "gold is less"}) {
        const bool found = std::find(lines.begin(), lines.end(), trace) != lines.end();
        EXPECT_EQ(found, std::string(trace) != "gold is less") << trace << " in:\n" << result.err;
    }
}

// Without a sound card, the sound drivers complain at length; the game says it in one line.
TEST_F(HostConsoleTest, ASoundSystemThatCannotStartIsOneLineAtMost)
{
    for (const std::string driver : {"alsa", "no-such-driver"}) {
        const auto result = runInWindow({"--frames", "30", "--save-dir", (scratch / "save").string()}, driver);
        ASSERT_EQ(result.exitCode, 0) << driver << ": " << result.err;
        const std::vector<std::string> lines = host_process::lines(result.err);
        ASSERT_LE(lines.size(), 1u) << driver << ":\n" << result.err;
        if (!lines.empty()) { EXPECT_EQ(lines[0].rfind("audio: ", 0), 0u) << driver << ": " << lines[0]; }
    }
}

// The back key on the home screen ends the run at frame 20, before the 60 frames asked for.
TEST_F(HostConsoleTest, AFileTheRunDidNotWriteFailsItAfterTheExitLine)
{
    struct Case {
        const char* what;
        std::vector<std::string> files;
        int exitCode;
        const char* says;   // in the one line on standard error
    };
    std::ofstream(scratch / "back.txt") << "20 key back\n22 down 315 200\n23 up 315 200\n";   // asked, and yes at 23
    std::ofstream(scratch / "a-file") << "not a directory";
    const std::string here = scratch.string() + "/", nowhere = here + "a-file/";
    const std::vector<Case> cases = {
        {"written before the end", {"--screenshot", here + "early.png@10", "--dump-tree", here + "early.json@20"}, 0, ""},
        {"a screenshot past the run's last frame", {"--screenshot", here + "late.png@40"}, 1, "late.png@40"},
        {"a tree dump past the run's last frame", {"--dump-tree", here + "late.json@24"}, 1, "late.json@24"},
        {"a screenshot nobody can write", {"--screenshot", nowhere + "shot.png@10"}, 1, "shot.png"},
        {"a tree dump nobody can write", {"--dump-tree", nowhere + "tree.json@10"}, 1, "tree.json"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {
            "--headless", "--frames", "60", "--save-dir", (scratch / "save").string(), "--input", (scratch / "back.txt").string()};
        args.insert(args.end(), c.files.begin(), c.files.end());
        const auto result = host_process::run(args, scratch);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.what << ": " << result.err;
        EXPECT_EQ(host_process::lines(result.out).size(), 1u) << c.what << ": the exit line comes all the same";
        const std::vector<std::string> errors = host_process::lines(result.err);
        if (c.exitCode == 0) {
            EXPECT_TRUE(errors.empty()) << c.what << ": " << result.err;
        } else {
            ASSERT_EQ(errors.size(), 1u) << c.what << ": " << result.err;
            EXPECT_NE(errors[0].find(c.says), std::string::npos) << c.what << ": " << errors[0];
        }
    }
}

}   // namespace
