// A fight is a function of its seed and its input: the same seed and touches give the same exit
// line and the same save to the byte, a recording of the built-in player replays its fight, and
// drawing frames for screenshots changes nothing.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/FightScenario.h"
#include "support/HostProcess.h"

namespace {

using namespace fight_scenario;

constexpr unsigned long kFrames = 120 * 60;
constexpr const char* kGate = "19203";

class FightDeterminismTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }

    std::function<GameRun()> bot(const std::string& name, const std::string& seed, std::vector<std::string> extra = {})
    {
        const auto dir = runDirectory(scratch, name);
        std::vector<std::string> args = {"--gate", kGate, "--seed", seed, "--autoplay"};   // a style may follow
        for (std::string& arg : extra) {
            // "@DIR/" stands for this run's directory.
            if (arg.rfind("@DIR/", 0) == 0) arg = (dir / arg.substr(5)).string();
            args.push_back(arg);
        }
        return [dir, args] { return play(dir, kFrames, args); };
    }
    static void expectSameEnd(const GameRun& a, const GameRun& b)
    {
        ASSERT_EQ(a.process.exitCode, 0) << a.process.err;
        ASSERT_EQ(b.process.exitCode, 0) << b.process.err;
        EXPECT_NE(a.line["fight"]["result"], "running") << "the fight ended within the run: " << a.line;
        EXPECT_EQ(a.process.out, b.process.out);
        EXPECT_EQ(host_process::readFile(a.save()), host_process::readFile(b.save())) << "the saves differ";
    }

    std::filesystem::path scratch;
};

TEST_F(FightDeterminismTest, TheSameSeedAndInputEndTheSameWithOrWithoutPictures)
{
    const auto runs = playAll(
        {bot("first", "3"), bot("again", "3"),
         bot("pictures", "3", {"--screenshot", "@DIR/a.png@200", "--screenshot", "@DIR/b.png@1500", "--screenshot", "@DIR/c.png@3000"}),
         bot("other-seed", "5")});
    expectSameEnd(runs[0], runs[1]);
    expectSameEnd(runs[0], runs[2]);
    EXPECT_TRUE(std::filesystem::exists(runs[2].file("c.png")));
    // The seed matters: spawn points, rolls and the music differ.
    EXPECT_NE(runs[0].process.out, runs[3].process.out);
}

TEST_F(FightDeterminismTest, ARecordingOfTheBotReplaysItsFight)
{
    const GameRun recorded = bot("recorded", "5", {"--record", "@DIR/fight.txt"})();
    const auto lines = host_process::lines(host_process::readFile(recorded.file("fight.txt")));
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "# seed 5");
    EXPECT_EQ(lines[1], std::string("# date ") + kDate + "T00:00:00");

    // No seed on the command line: the recording's own.
    const auto dir = runDirectory(scratch, "replay");
    const GameRun replay = play(dir, kFrames, {"--gate", kGate, "--input", recorded.file("fight.txt").string()});
    expectSameEnd(recorded, replay);

    const auto refused =
        play(runDirectory(scratch, "refused"), kFrames, {"--gate", kGate, "--seed", "6", "--input", recorded.file("fight.txt").string()});
    EXPECT_EQ(refused.process.exitCode, 2);
    EXPECT_NE(refused.process.err.find("--seed 6 differs from the input file's seed 5"), std::string::npos) << refused.process.err;
}

TEST_F(FightDeterminismTest, TheCasualPlayerIsItsSeedAndLeavesTheGamesDrawsAlone)
{
    const auto runs =
        playAll({bot("casual", "5", {"casual", "--record", "@DIR/fight.txt"}), bot("casual-again", "5", {"casual"}), bot("expert", "5")});
    expectSameEnd(runs[0], runs[1]);
    EXPECT_NE(runs[0].process.out, runs[2].process.out) << "the casual player fights otherwise than the expert";
    // Its recording replays without it: its own draws never moved the game's.
    const GameRun replay =
        play(runDirectory(scratch, "casual-replay"), kFrames, {"--gate", kGate, "--input", runs[0].file("fight.txt").string()});
    expectSameEnd(runs[0], replay);
}

TEST_F(FightDeterminismTest, AWindowIsSeededFromTheClockAndItsRecordingReplaysHeadless)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    constexpr unsigned long kWindowFrames = 180;   // three seconds on the real clock
    // One window after the other: display servers started at the same moment can pick the same
    // number. The search starts far from the one other windowed test's.
    auto windowed = [this](const std::string& name) {
        const auto dir = runDirectory(scratch, name);
        GameRun run;
        run.dir = dir;
        run.process = host_process::run({"--save-dir", (dir / "save").string(), "--resources", OUTPOST_RESOURCES, "--gate", kGate,
                                         "--autoplay", "--frames", std::to_string(kWindowFrames), "--record", (dir / "fight.txt").string(),
                                         "--dump-tree", (dir / "tree.json").string() + "@" + std::to_string(kWindowFrames)},
                                        dir,
                                        "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0 "
                                        "xvfb-run -a -n 200 -s '-screen 0 1024x768x24'");
        return run;
    };
    const std::vector<GameRun> windows = {windowed("window-a"), windowed("window-b")};
    for (const GameRun& window : windows) ASSERT_EQ(window.process.exitCode, 0) << window.process.err;
    const auto seedOf = [](const GameRun& run) { return host_process::lines(host_process::readFile(run.file("fight.txt"))).at(0); };
    EXPECT_NE(seedOf(windows[0]), seedOf(windows[1])) << "two windows without --seed play two different games";

    const auto dir = runDirectory(scratch, "replay");
    const GameRun replay = play(dir, kWindowFrames,
                                {"--gate", kGate, "--input", windows[0].file("fight.txt").string(), "--dump-tree",
                                 (dir / "tree.json").string() + "@" + std::to_string(kWindowFrames)},
                                /*fixDate=*/false);
    ASSERT_EQ(replay.process.exitCode, 0) << replay.process.err;
    EXPECT_EQ(host_process::readFile(windows[0].file("tree.json")), host_process::readFile(replay.file("tree.json")));
    EXPECT_EQ(host_process::readFile(windows[0].save()), host_process::readFile(replay.save())) << "the saves differ";
}

}   // namespace
