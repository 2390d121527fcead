// Rage and the first gate's tutorial in the built game, played by the built-in player: how often
// kills fill the bar in the first area, what the rage button does to the field, and a new
// profile's first fight with its guides.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "InputScript.h"
#include "support/FightScenario.h"
#include "support/HostProcess.h"

namespace {

using namespace fight_scenario;
using desktop::InputEvent;
using desktop::InputScript;

constexpr unsigned long kLongFight = 200 * 60;   // the longest gate of the first area with time to spare
constexpr float kRageButtonX = 690, kRageButtonY = 216;
constexpr unsigned long kCutInFrames = 180;     // 2.5 s shown and 0.5 s fading
constexpr unsigned long kStrikesFrames = 190;   // ten strikes 0.3 s apart, from the end of the cut-in

int timesIn(const json& played, int id)
{
    return int(std::count_if(played.begin(), played.end(), [id](const json& sound) { return sound == id; }));
}

std::vector<InputEvent> recordedEvents(const GameRun& run, const std::string& file)
{
    std::string error;
    const auto script = InputScript::load(run.file(file).string(), error);
    EXPECT_TRUE(script) << error;
    return script ? script->events() : std::vector<InputEvent>{};
}

// The frames at which the bot pressed the rage button (the tap's down).
std::vector<unsigned long> ragePresses(const std::vector<InputEvent>& events)
{
    std::vector<unsigned long> frames;
    for (const InputEvent& event : events)
        if (event.type == InputEvent::Type::Down && event.x == kRageButtonX && event.y == kRageButtonY) frames.push_back(event.frame);
    return frames;
}

// How often the bot tapped an overlay (down, then up a frame later at the same point) that was
// not a rage cut-in: the guides it closed.
int guideTaps(const std::vector<InputEvent>& events)
{
    const std::vector<unsigned long> presses = ragePresses(events);
    int taps = 0;
    for (std::size_t i = 0; i + 1 < events.size(); ++i) {
        const InputEvent& down = events[i];
        const InputEvent& up = events[i + 1];
        const bool isTap = down.type == InputEvent::Type::Down && up.type == InputEvent::Type::Up && up.frame == down.frame + 1 &&
                           up.x == down.x && up.y == down.y && down.x != kRageButtonX;
        const bool underCutIn = std::any_of(presses.begin(), presses.end(), [&](unsigned long press) {
            return down.frame > press && down.frame <= press + kCutInFrames + 2;
        });
        if (isTap && !underCutIn) ++taps;
    }
    return taps;
}

class FightRageTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }
    std::filesystem::path scratch;
};

TEST_F(FightRageTest, KillsFillTheBarTwoOrThreeTimesInAnOrdinaryGateOfTheFirstArea)
{
    std::vector<std::function<GameRun()>> runs;
    std::vector<std::string> names;
    for (unsigned gate = 19209; gate <= 19211; ++gate)
        for (int seed = 1; seed <= 2; ++seed) {
            const std::string name = std::to_string(gate) + "-" + std::to_string(seed);
            names.push_back(name);
            const auto dir = runDirectory(scratch, name);
            runs.push_back([dir, gate, seed] {
                return play(dir, kLongFight, {"--gate", std::to_string(gate), "--autoplay", "--seed", std::to_string(seed)});
            });
        }
    const std::vector<GameRun> done = playAll(runs);

    int fills = 0;
    for (std::size_t i = 0; i < done.size(); ++i) {
        const GameRun& run = done[i];
        ASSERT_EQ(run.process.exitCode, 0) << names[i] << ": " << run.process.err;
        ASSERT_EQ(run.fight()["result"], "win") << names[i] << ": " << run.line;
        const int rage = run.fight()["rageFills"].get<int>();
        EXPECT_GE(rage, 1) << names[i];
        EXPECT_LE(rage, 3) << names[i];
        const json& played = run.line["effects"];
        EXPECT_EQ(timesIn(played, 80029), rage) << names[i] << ": the full bar sounds once each time";
        // The bot uses every full bar, unless the last kill filled it.
        EXPECT_GE(timesIn(played, 80028), rage - 1) << names[i];
        fills += rage;
    }
    const double mean = double(fills) / double(done.size());
    EXPECT_GE(mean, 2.0);
    EXPECT_LE(mean, 3.0);
}

// The bot's fights are recorded and replayed, with the tree dumped under each cut-in and after it.
TEST_F(FightRageTest, TheRageButtonFreezesTheFieldUnderItsCutInAndThePostHoldsUntilTheStrikesEnd)
{
    const std::string gate = "19213";
    const std::vector<std::string> seeds = {"1", "2"};
    std::vector<std::function<GameRun()>> bots;
    for (const std::string& seed : seeds) {
        const auto dir = runDirectory(scratch, "bot-" + seed);
        bots.push_back([dir, gate, seed] {
            return play(dir, kLongFight, {"--gate", gate, "--autoplay", "--seed", seed, "--record", (dir / "fight.txt").string()});
        });
    }
    const std::vector<GameRun> recorded = playAll(bots);

    int frozenFields = 0;
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        const GameRun& bot = recorded[s];
        const std::string which = "seed " + seeds[s];
        ASSERT_EQ(bot.process.exitCode, 0) << which << ": " << bot.process.err;
        ASSERT_EQ(bot.fight()["result"], "win") << which << ": " << bot.line;
        const std::vector<unsigned long> presses = ragePresses(recordedEvents(bot, "fight.txt"));
        ASSERT_FALSE(presses.empty()) << which << ": the bar filled and the bot pressed its button";
        EXPECT_TRUE(playsInOrder(bot.line["effects"], {80029, 80040, 80028, 80023})) << which << ": " << bot.line["effects"];

        // The tap lifts a frame after it goes down: rage mode runs from the tick after that.
        const auto dir = runDirectory(scratch, "replay-" + seeds[s]);
        auto at = [&](const std::string& name, unsigned long frame) { return (dir / name).string() + "@" + std::to_string(frame); };
        std::vector<std::string> args = {
            "--gate", gate, "--input", bot.file("fight.txt").string(), "--screenshot", at("cut-in.png", presses.front() + 61)};
        unsigned long last = 0;
        for (std::size_t k = 0; k < presses.size(); ++k) {
            const unsigned long pressed = presses[k] + 1;
            const std::string n = std::to_string(k);
            args.insert(args.end(),
                        {"--dump-tree", at("before" + n + ".json", pressed - 1), "--dump-tree", at("early" + n + ".json", pressed + 2),
                         "--dump-tree", at("late" + n + ".json", pressed + kCutInFrames - 4), "--dump-tree",
                         at("after" + n + ".json", pressed + kCutInFrames + kStrikesFrames - 4)});
            last = pressed + kCutInFrames + kStrikesFrames;
        }
        const GameRun replay = play(dir, last, args);
        ASSERT_EQ(replay.process.exitCode, 0) << which << ": " << replay.process.err;
        EXPECT_TRUE(std::filesystem::exists(dir / "cut-in.png")) << which;

        for (std::size_t k = 0; k < presses.size(); ++k) {
            const std::string n = std::to_string(k), press = which + ", press " + n;
            ASSERT_EQ(nodesOfClass(dir / ("early" + n + ".json"), "VqClutchTime").size(), 1u) << press << ": the rage-time effect shows";
            const auto frozen = nodesOfClass(dir / ("early" + n + ".json"), "VqMonster");
            if (!frozen.empty()) ++frozenFields;
            EXPECT_EQ(nodesOfClass(dir / ("late" + n + ".json"), "VqMonster"), frozen) << press << ": no monster moves or turns a frame";
            EXPECT_EQ(memberOf(dir / ("after" + n + ".json"), "pHpLabel")["text"],
                      memberOf(dir / ("before" + n + ".json"), "pHpLabel")["text"])
                << press << ": the post lost nothing until the strikes ended";
            EXPECT_TRUE(nodesOfClass(dir / ("after" + n + ".json"), "VqClutchTime").empty()) << press;
        }
    }
    EXPECT_GT(frozenFields, 0) << "some rage came with monsters on the field";
}

// A new profile that has seen the weapon screen's guide on its way, as every player has before the
// first fight.
TEST_F(FightRageTest, TheFirstFightRunsTheTutorialAndSavesItsEnd)
{
    const auto dir = runDirectory(scratch, "tutorial");
    const std::string save = (dir / "save" / "user.sys").string();
    ASSERT_EQ(host_process::runTool({"save", "new", save}, dir).exitCode, 0);
    ASSERT_EQ(host_process::runTool({"save", "set", save, "mStep=0"}, dir).exitCode, 0);
    const GameRun run = play(dir, kLongFight, {"--gate", "19201", "--autoplay", "--seed", "1", "--record", (dir / "bot.txt").string()});
    ASSERT_EQ(run.process.exitCode, 0) << run.process.err;
    ASSERT_EQ(run.fight()["result"], "win") << run.line;
    EXPECT_EQ(savedProfile(run.save())["mStep"], 5) << "past the tutorial";

    // The bot's taps on overlays outside the rage cut-ins: the fight's five guides, 1, 2, 3 and 4,
    // then 9 or 5.
    EXPECT_EQ(guideTaps(recordedEvents(run, "bot.txt")), 5);

    // A second fight of the first gate on the same profile: no guide at all.
    const GameRun again = play(dir, kLongFight, {"--gate", "19201", "--autoplay", "--seed", "2", "--record", (dir / "again.txt").string()});
    ASSERT_EQ(again.process.exitCode, 0) << again.process.err;
    EXPECT_EQ(again.fight()["result"], "win") << again.line;
    EXPECT_EQ(guideTaps(recordedEvents(again, "again.txt")), 0);
    EXPECT_EQ(savedProfile(again.save())["mStep"], 5);
}

}   // namespace
