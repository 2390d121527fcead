// The campaign's boss gates played by the built-in player with an upgraded profile: the boss comes
// down over the field with its bar and fires its barrage, the bot brings it down, and the victory
// screen shows the grade the save holds.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/FightScenario.h"
#include "support/HostProcess.h"

namespace {

using fight_scenario::json;

struct BossGate {
    unsigned gate;
    int bossModel;           // the picture sheet of its boss
    int barrageBullet;       // the bullet its barrage fires
    unsigned long arrives;   // a frame before it comes, after the gate's ordinary waves
    unsigned long over;      // a frame when the victory screen shows
};

// The last wave brings the boss, after the gate's ordinary waves: it hovers in some 189 s into
// 19236 and 227 s into 19272 and fires its first barrage a few seconds later (when the player's
// rage freezes the field, later).
const BossGate kBossGates[] = {
    {19236, 12117, 10117, 188 * 60, 214 * 60},
    {19272, 12119, 10119, 224 * 60, 272 * 60},
};
constexpr unsigned long kLookEvery = 20, kLooks = 40;   // the tree dumps from its coming on

// Every upgrade at its top level, gold to spare and the gatling in hand: enough to win, not so much
// that a boss falls before its first barrage.
void writeUpgradedProfile(const fight_scenario::GameRun& run, unsigned gate)
{
    const std::string save = run.save().string();
    const auto scratch = run.dir;
    ASSERT_EQ(host_process::runTool({"save", "new", save}, scratch).exitCode, 0);
    const auto set =
        host_process::runTool({"save", "set", save, "mGold=100000", "mUpLevels=10,10,10,10,10,10,10,10,10", "mBuyWeapons=10002,10007",
                               "mEquipWeapons=10007", "mCurWeaponIdx=0", "mStep=5", "mNextGateId=" + std::to_string(gate)},
                              scratch);
    ASSERT_EQ(set.exitCode, 0) << set.err;
}

bool holdsTexture(const json& node, const std::string& part)
{
    if (node.value("texture", "").find(part) != std::string::npos) return true;
    for (const json& child : node.value("children", json::array()))
        if (holdsTexture(child, part)) return true;
    return false;
}

TEST(FightBoss, TheBotBringsEachBossDownAndTheVictoryScreenShowsTheSavedGrade)
{
    const auto scratch = host_process::scratchDirectory();
    struct Case {
        BossGate gate;
        unsigned seed;
        fight_scenario::GameRun prepared;
    };
    std::vector<Case> cases;
    for (const BossGate& gate : kBossGates)
        for (unsigned seed = 1; seed <= 3; ++seed) {
            Case c{gate, seed, {}};
            c.prepared.dir = fight_scenario::runDirectory(scratch, std::to_string(gate.gate) + "-" + std::to_string(seed));
            writeUpgradedProfile(c.prepared, gate.gate);
            cases.push_back(c);
        }

    std::vector<std::function<fight_scenario::GameRun()>> runs;
    for (const Case& c : cases) {
        const auto dir = c.prepared.dir;
        const BossGate gate = c.gate;
        const unsigned seed = c.seed;
        runs.push_back([dir, gate, seed] {
            std::vector<std::string> args = {"--gate",
                                             std::to_string(gate.gate),
                                             "--autoplay",
                                             "--seed",
                                             std::to_string(seed),
                                             "--dump-tree",
                                             (dir / "end.json").string() + "@" + std::to_string(gate.over)};
            for (unsigned long look = 0; look < kLooks; ++look)
                args.insert(args.end(), {"--dump-tree", (dir / ("boss" + std::to_string(look) + ".json")).string() + "@" +
                                                            std::to_string(gate.arrives + look * kLookEvery)});
            return fight_scenario::play(dir, gate.over, args);
        });
    }
    const std::vector<fight_scenario::GameRun> done = fight_scenario::playAll(runs);

    for (std::size_t i = 0; i < done.size(); ++i) {
        const Case& c = cases[i];
        const fight_scenario::GameRun& run = done[i];
        const std::string which = "gate " + std::to_string(c.gate.gate) + " seed " + std::to_string(c.seed);
        ASSERT_EQ(run.process.exitCode, 0) << which << ": " << run.process.err;
        const json fight = run.fight();
        ASSERT_EQ(fight["result"], "win") << which << ": " << run.line;

        // Its first barrage: the boss over the monsters, its bar, its own look and its own shells.
        auto shellsIn = [&](const std::filesystem::path& tree) {
            int shells = 0;
            for (const json& bullet : fight_scenario::nodesOfClass(tree, "VqBullet"))
                shells += holdsTexture(bullet, "res/bullet/") &&
                          std::any_of(bullet["children"].begin(), bullet["children"].end(), [&](const json& picture) {
                              return picture.value("frame", "") == std::to_string(c.gate.barrageBullet) + ".png";
                          });   // the shell's picture, beside its tracer
            return shells;
        };
        std::filesystem::path boss;
        for (unsigned long look = 0; look < kLooks && boss.empty(); ++look)
            if (shellsIn(run.file("boss" + std::to_string(look) + ".json")) > 0) boss = run.file("boss" + std::to_string(look) + ".json");
        ASSERT_FALSE(boss.empty()) << which << ": the barrage falls within " << kLooks * kLookEvery / 60 << " s of its coming";
        std::vector<json> bosses;
        for (const json& monster : fight_scenario::nodesOfClass(boss, "VqMonster"))
            if (holdsTexture(monster, "res/boss/")) bosses.push_back(monster);
        ASSERT_EQ(bosses.size(), 1u) << which;
        EXPECT_EQ(bosses[0]["z"], 1001) << which;
        EXPECT_TRUE(bosses[0]["visible"]) << which;
        EXPECT_TRUE(holdsTexture(bosses[0], "res/qita/bossblood01.png")) << which;
        EXPECT_TRUE(holdsTexture(bosses[0], "res/boss/" + std::to_string(c.gate.bossModel) + "_alive")) << which;

        // The victory screen's grade is the saved one.
        const auto end = run.file("end.json");
        ASSERT_EQ(fight_scenario::nodesOfClass(end, "VqWinUi").size(), 1u) << which;
        const json profile = fight_scenario::savedProfile(run.save());
        const int saved = profile["mGateScores"][std::to_string(c.gate.gate)].get<int>();
        EXPECT_EQ(fight["grade"], saved) << which;
        const std::map<int, std::string> pictures = {{1, "s"}, {2, "a"}, {3, "b"}, {4, "c"}, {5, "f_won"}};   // a won F is not the defeat's
        const json scoreNode = fight_scenario::memberOf(end, "pScoreNode");
        ASSERT_FALSE(scoreNode["children"].empty()) << which;
        const std::string picture = scoreNode["children"][0].value("texture", "") + scoreNode["children"][0].value("frame", "");
        EXPECT_NE(picture.find("/" + pictures.at(saved) + ".png"), std::string::npos) << which << ": " << picture;
    }
}

}   // namespace
