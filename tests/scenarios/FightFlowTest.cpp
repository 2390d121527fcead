// The built game from the gate screen into a fight and out of it again, played headless the way a
// player would: the start, the countdown, the battlefield three seconds in, a post that falls, the
// pause screen, and the ways on from the result screens.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/FightScenario.h"
#include "support/HostProcess.h"

namespace {

using namespace fight_scenario;

// Home -> world map -> the first area -> the middle chapter -> its first gate -> the pre-game
// scene, whose weapon guide a new profile sees -> start. The fight is running from frame 232.
const std::string kWalkToTheFirstFight =
    tap(20, 400, 230) + tap(110, 170, 140) + tap(140, 400, 240) + tap(170, 170, 240) + tap(200, 500, 300) + tap(230, 110, 70);
constexpr unsigned long kFirstGuideTap = 260;   // the first gate's guide pauses the fight until it is touched

// Buttons of the battle and its screens.
constexpr int kPauseX = 766, kPauseY = 446;
constexpr int kLeaveX = 400, kLeaveY = 120;   // pause screen: back to the gate screen
constexpr int kRetryX = 295, kRetryY = 110;   // result screens: the same gate again
constexpr int kGoOnX = 505, kGoOnY = 110;     // victory: the next gate; defeat: the gate screen
constexpr int kStartX = 110, kStartY = 70;    // pre-game scene
constexpr int kGuideX = 500, kGuideY = 300;   // the pre-game weapon guide of a new profile goes at a touch
// Long enough for any ordinary gate's post to fall with nobody shooting.
constexpr unsigned long kPostHasFallen = 90 * 60;

class FightFlowTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }

    GameRun playInput(const std::string& name, unsigned long frames, const std::string& input, std::vector<std::string> args = {})
    {
        const auto dir = runDirectory(scratch, name);
        writeInput(dir / "input.txt", input);
        args.insert(args.end(), {"--input", (dir / "input.txt").string(), "--seed", "1"});
        GameRun run = play(dir, frames, args);
        EXPECT_EQ(run.process.exitCode, 0) << run.process.err;
        return run;
    }
    static std::string dumpAt(const GameRun& run, const std::string& name, unsigned long frame)
    {
        return (run.dir / name).string() + "@" + std::to_string(frame);
    }

    std::filesystem::path scratch;
};

TEST_F(FightFlowTest, TheFirstGateStartsWithItsCountdownAndItsPostFallsWithoutAShot)
{
    const auto dir = runDirectory(scratch, "walk");
    const unsigned long threeSecondsIn = kFirstGuideTap + 180;
    writeInput(dir / "input.txt", kWalkToTheFirstFight + tap(kFirstGuideTap, 400, 240));
    const GameRun run = play(dir, kPostHasFallen,
                             {"--input", (dir / "input.txt").string(), "--seed", "1", "--dump-tree",
                              (dir / "early.json").string() + "@" + std::to_string(threeSecondsIn), "--dump-tree",
                              (dir / "end.json").string() + "@" + std::to_string(kPostHasFallen)});
    ASSERT_EQ(run.process.exitCode, 0) << run.process.err;

    EXPECT_EQ(run.line["scene"], "VqGameScene");
    const json music = run.line["music"];
    ASSERT_FALSE(music.empty());
    EXPECT_TRUE(music.back() == 80001 || music.back() == 80002) << "the battle music: " << music;
    EXPECT_TRUE(playsInOrder(run.line["effects"], {80043, 80044, 80045, 80046})) << "3, 2, 1 and go: " << run.line["effects"];

    // Three seconds in: the map, the soldier at his post, full hit points, monsters depth-sorted.
    const auto early = dir / "early.json";
    EXPECT_EQ(nodesOfClass(early, "VqMap").size(), 1u);
    const auto players = nodesOfClass(early, "VqPlayer");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]["tag"], 1027);
    EXPECT_EQ(players[0]["pos"], json::array({400.0, 10.0}));
    EXPECT_EQ(memberOf(early, "pHpLabel")["text"], std::to_string(run.fight()["hpTotal"].get<int>()));

    // Every monster of the first gate is the same walker, so they share one height.
    const auto gates = table("gate", scratch), waves = table("wave", scratch), monsters = table("monster", scratch);
    std::set<int> heights;
    for (const json& waveId : gates.at(19201)["mWaveIds"])
        if (waves.count(waveId.get<int>()))
            for (const json& id : waves.at(waveId.get<int>())["mMonsterIds"])
                if (id.get<int>() > 0) heights.insert(monsters.at(id.get<int>())["mHeight"].get<int>());
    ASSERT_EQ(heights.size(), 1u);
    const int half = *heights.begin() / 2;
    const auto walkers = nodesOfClass(early, "VqMonster");
    ASSERT_FALSE(walkers.empty()) << "the first wave walks from the first frame";
    for (const json& walker : walkers) {
        const float y = walker["pos"][1].get<float>();
        EXPECT_EQ(walker["z"].get<int>(), static_cast<int>(1000 - (y - half))) << walker.dump();
    }

    // Nobody shot: the post fell, and the defeat saved nothing of the gate.
    EXPECT_EQ(run.fight()["result"], "lose");
    EXPECT_EQ(run.fight()["kills"], 0);
    EXPECT_EQ(run.fight()["hp"], 0);
    const auto defeat = nodesOfClass(dir / "end.json", "VqLoseUi");
    ASSERT_EQ(defeat.size(), 1u);
    EXPECT_EQ(defeat[0]["z"], 1028);
    const json profile = savedProfile(run.save());
    EXPECT_FALSE(profile["mGateScores"].contains("19201")) << profile["mGateScores"];
    EXPECT_EQ(profile["mNextGateId"], 19201);
}

TEST_F(FightFlowTest, PauseFreezesEveryMonsterAndLeavingSavesNothingOfTheGate)
{
    const unsigned long paused = 400, leave = 700;
    const auto dir = runDirectory(scratch, "pause");
    writeInput(dir / "input.txt", tap(paused, kPauseX, kPauseY) + tap(leave, kLeaveX, kLeaveY));
    const GameRun run = play(dir, leave + 60,
                             {"--gate", "19202", "--input", (dir / "input.txt").string(), "--seed", "1", "--dump-tree",
                              dumpAt(GameRun{dir}, "a.json", paused + 30), "--dump-tree", dumpAt(GameRun{dir}, "b.json", paused + 150)});
    ASSERT_EQ(run.process.exitCode, 0) << run.process.err;

    const auto before = nodesOfClass(dir / "a.json", "VqMonster");
    const auto after = nodesOfClass(dir / "b.json", "VqMonster");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(before, after) << "120 frames of pause move no monster and turn no frame";
    EXPECT_EQ(nodesOfClass(dir / "a.json", "VqPauseUi").size(), 1u);

    EXPECT_EQ(run.line["scene"], "VqMainUi");
    EXPECT_EQ(run.line["screen"], "VqGateUi") << "leaving the fight returns to its gate screen";
    EXPECT_TRUE(run.fight().is_null());
    const json profile = savedProfile(run.save());
    EXPECT_TRUE(profile["mGateScores"].empty()) << profile["mGateScores"];
    EXPECT_EQ(profile["mNextGateId"], 19201);
}

TEST_F(FightFlowTest, RetryAfterADefeatStartsTheSameGateAfresh)
{
    const unsigned long retry = kPostHasFallen, start = retry + 60;
    const auto dir = runDirectory(scratch, "retry");
    writeInput(dir / "input.txt", tap(retry, kRetryX, kRetryY) + tap(retry + 30, kGuideX, kGuideY) + tap(start, kStartX, kStartY));
    const GameRun run = play(dir, start + 300,
                             {"--gate", "19202", "--input", (dir / "input.txt").string(), "--seed", "1", "--dump-tree",
                              dumpAt(GameRun{dir}, "lost.json", retry - 1)});
    ASSERT_EQ(run.process.exitCode, 0) << run.process.err;
    ASSERT_EQ(nodesOfClass(dir / "lost.json", "VqLoseUi").size(), 1u) << "the post had fallen before the retry";

    EXPECT_EQ(run.line["scene"], "VqGameScene");
    const json fight = run.fight();
    EXPECT_EQ(fight["gate"], 19202);
    EXPECT_EQ(fight["result"], "running");
    EXPECT_EQ(fight["kills"], 0);
    EXPECT_EQ(fight["hp"], fight["hpTotal"]) << "a new fight: the post is whole again";
}

TEST_F(FightFlowTest, GoOnAfterAVictoryStartsTheNextGate)
{
    // The built-in player wins gate 19201 and its recording is replayed with taps after the victory.
    const auto botDir = runDirectory(scratch, "bot");
    const GameRun won =
        play(botDir, kPostHasFallen, {"--gate", "19201", "--autoplay", "--seed", "2", "--record", (botDir / "fight.txt").string()});
    ASSERT_EQ(won.process.exitCode, 0) << won.process.err;
    ASSERT_EQ(won.fight()["result"], "win") << won.line;
    const auto recorded = host_process::lines(host_process::readFile(botDir / "fight.txt"));
    ASSERT_FALSE(recorded.empty());
    const unsigned long lastBotFrame = std::stoul(recorded.back());
    const unsigned long goOn = lastBotFrame + 90, start = goOn + 60;

    const auto dir = runDirectory(scratch, "go-on");
    writeInput(dir / "input.txt", host_process::readFile(botDir / "fight.txt") + tap(goOn, kGoOnX, kGoOnY) +
                                      tap(goOn + 30, kGuideX, kGuideY) + tap(start, kStartX, kStartY));
    const GameRun next = play(dir, start + 300, {"--gate", "19201", "--input", (dir / "input.txt").string()});
    ASSERT_EQ(next.process.exitCode, 0) << next.process.err;
    EXPECT_EQ(next.line["scene"], "VqGameScene");
    EXPECT_EQ(next.fight()["gate"], 19202);
    EXPECT_EQ(next.fight()["result"], "running");
    const json profile = savedProfile(next.save());
    EXPECT_EQ(profile["mNextGateId"], 19202) << "the victory opened the next gate";
}

TEST_F(FightFlowTest, AGateTheTableDoesNotHoldIsRefusedAtLaunch)
{
    const GameRun run = play(runDirectory(scratch, "unknown"), 5, {"--gate", "19999"});
    EXPECT_EQ(run.process.exitCode, 2);
    EXPECT_TRUE(run.process.out.empty()) << run.process.out;
    EXPECT_EQ(run.process.err, "outpost: --gate 19999: the gate table has no such gate\n");
}

}   // namespace
