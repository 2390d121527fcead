// The built-in player: its aim on hand-made views of a fight, the finger it moves, and whole
// fights it plays in the built game.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AutoPlayer.h"
#include "support/FightViews.h"
#include "support/FightScenario.h"
#include "support/HostProcess.h"

namespace {

using desktop::AutoPlayer;
using desktop::InputEvent;
using Type = InputEvent::Type;

constexpr engine::Vec2 kPost{400, 10};
constexpr float kBulletSpeed = 600;

using fight_views::fightWith;

VqFightView::Monster walking(engine::Vec2 position, engine::Vec2 velocity)
{
    return fight_views::monsterAt(position, velocity);
}

// How close a bullet fired from the post towards `touch` comes to the monster, both moving on.
float closestPass(engine::Vec2 touch, const VqFightView::Monster& monster)
{
    const engine::Vec2 heading = (touch - kPost) * (1 / touch.distance(kPost));
    float closest = 1e9f;
    for (int step = 0; step < 4000; ++step) {
        const float t = step / 1000.0f;
        const engine::Vec2 bullet = kPost + heading * (kBulletSpeed * t);
        closest = std::fmin(closest, bullet.distance(monster.position + monster.velocity * t));
    }
    return closest;
}

TEST(AutoPlayerAim, TheBulletMeetsTheMonsterWhereverItWalks)
{
    const std::vector<VqFightView::Monster> cases = {
        walking({400, 400}, {0, -40}),    // straight down the middle
        walking({150, 420}, {60, -30}),   // from the top left towards the post
        walking({700, 300}, {-120, 0}),   // across the field, fast
        walking({620, 120}, {0, 0}),      // standing
        walking({90, 460}, {0, -200}),    // at the edge, running
    };
    for (const auto& monster : cases) {
        const auto touch = AutoPlayer::aimPoint(fightWith({monster}));
        ASSERT_TRUE(touch);
        EXPECT_LT(closestPass(*touch, monster), 3.0f) << monster.position.x << "," << monster.position.y;
        // Aiming where it is now would miss a monster that walks across the line of fire.
        const engine::Vec2 sight = monster.position - kPost;
        if (std::fabs(sight.x * monster.velocity.y - sight.y * monster.velocity.x) > 1) {
            EXPECT_GT(closestPass(monster.position, monster), 5.0f) << monster.position.x << "," << monster.position.y;
        }
    }
}

TEST(AutoPlayerAim, ItTakesTheActiveMonsterNearestThePost)
{
    VqFightView::Monster waiting = walking({400, 40}, {0, 0});
    waiting.active = false;   // not yet on the field
    const auto far = walking({200, 400}, {0, 0});
    const auto near = walking({650, 150}, {0, 0});
    const auto touch = AutoPlayer::aimPoint(fightWith({far, waiting, near}));
    ASSERT_TRUE(touch);
    EXPECT_LT(closestPass(*touch, near), 1.0f);

    EXPECT_FALSE(AutoPlayer::aimPoint(fightWith({waiting}))) << "no active monster, nothing to aim at";
    EXPECT_FALSE(AutoPlayer::aimPoint(fightWith({})));
}

TEST(AutoPlayerAim, ABossOnScreenComesBeforeNearerMonstersAndOneAboveTheFieldDoesNot)
{
    auto boss = [](engine::Vec2 position, engine::Vec2 velocity, bool onScreen) {
        VqFightView::Monster hovering = walking(position, velocity);
        hovering.boss = true;
        hovering.onScreen = onScreen;
        hovering.hitBox = engine::Rect(position.x - 100, position.y - 50, 200, 100);
        return hovering;
    };
    const auto near = walking({600, 120}, {-20, 0});
    const auto coming = boss({400, 360}, {0, -133}, true);
    auto touch = AutoPlayer::aimPoint(fightWith({near, coming}));
    ASSERT_TRUE(touch);
    EXPECT_LT(closestPass(*touch, coming), 3.0f) << "the boss, led along its descent";

    const auto above = boss({400, 600}, {0, -133}, false);
    touch = AutoPlayer::aimPoint(fightWith({near, above}));
    ASSERT_TRUE(touch);
    EXPECT_LT(closestPass(*touch, near), 3.0f) << "a boss out of reach leaves the bot on the monsters";
    EXPECT_FALSE(AutoPlayer::aimPoint(fightWith({above}))) << "nothing within reach";
}

TEST(AutoPlayerAim, TheTouchStaysOnTheCanvasAboveTheStripThatDoesNotAim)
{
    // A monster striking the post from the side, low down: the touch slides out along the same ray.
    const auto low = walking({250, 40}, {0, 0});
    // A monster outrunning the bullet upwards: aimed at where it is.
    const auto fleeing = walking({400, 470}, {0, 900});
    for (const auto& monster : {low, fleeing}) {
        const auto touch = AutoPlayer::aimPoint(fightWith({monster}));
        ASSERT_TRUE(touch);
        EXPECT_GE(touch->y, AutoPlayer::kLowestAim);
        EXPECT_LE(touch->y, 480);
        EXPECT_GE(touch->x, 0);
        EXPECT_LE(touch->x, 800);
        const float cross = (touch->x - kPost.x) * (monster.position.y - kPost.y) - (touch->y - kPost.y) * (monster.position.x - kPost.x);
        EXPECT_NEAR(cross / touch->distance(kPost) / monster.position.distance(kPost), 0, 1e-4) << "same direction";
    }
}

TEST(AutoPlayerFinger, HoldsFireOnTheTargetTapsOverlaysAwayAndStopsAtTheResult)
{
    AutoPlayer bot;
    unsigned long frame = 0;
    auto next = [&](const VqFightView* view) { return bot.decide(++frame, view); };

    EXPECT_TRUE(next(nullptr).empty()) << "outside a fight the bot does nothing";

    VqFightView guide = fightWith({walking({400, 400}, {0, -40})});
    guide.overlayShown = true;
    auto events = next(&guide);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Down);
    events = next(&guide);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Up) << "a tap: down, then up the next frame";

    VqFightView empty = fightWith({});
    EXPECT_TRUE(next(&empty).empty()) << "no monster yet: the finger stays up";

    VqFightView fight = fightWith({walking({300, 420}, {0, -40})});
    events = next(&fight);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, Type::Down);
    EXPECT_EQ(events[0].x, AutoPlayer::kSafeX) << "the finger goes down clear of every button";
    EXPECT_EQ(events[1].type, Type::Move);
    EXPECT_EQ(engine::Vec2(events[1].x, events[1].y), *AutoPlayer::aimPoint(fight));
    for (const InputEvent& event : events) EXPECT_EQ(event.frame, frame);

    EXPECT_TRUE(next(&fight).empty()) << "the same fight: the finger stays where it is, still down";
    fight.monsters[0].position.y -= 1;
    events = next(&fight);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Move) << "re-aimed without lifting";

    VqFightView guideAgain = fight;
    guideAgain.overlayShown = true;
    events = next(&guideAgain);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Up) << "an overlay: the held finger comes up before the tap";

    events = next(&fight);
    ASSERT_EQ(events.size(), 2u);
    VqFightView won = fight;
    won.result = VqFightView::Result::Win;
    won.overlayShown = true;
    events = next(&won);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Up);
    EXPECT_TRUE(bot.isFinished());
    EXPECT_TRUE(next(&won).empty()) << "the result screen is not tapped";
    EXPECT_TRUE(next(&fight).empty()) << "done for good, even if another fight comes";
}

// ---- Whole fights of the built game ----

using fight_scenario::json;

constexpr unsigned long kLongestFight = 150 * 60;   // every early gate is over well within this
constexpr int kNewProfileGold = 2000;

// The gold of each grade, 1 (S) to 5 (F).
const std::map<int, int> kGradeGold = {{1, 800}, {2, 500}, {3, 200}, {4, 100}, {5, 0}};

// The grade picture each grade shows on the victory screen.
const std::map<int, std::string> kGradePicture = {{1, "s"}, {2, "a"}, {3, "b"}, {4, "c"}, {5, "f"}};

// What every monster of a gate pays when it falls: the sum over its waves, each wave sending one of
// each of its monsters down each of the map's three roads (or out of each of its three areas).
int killGoldOf(unsigned gate, const std::filesystem::path& scratch, int& monstersInGate)
{
    const auto gates = fight_scenario::table("gate", scratch);
    const auto waves = fight_scenario::table("wave", scratch);
    const auto monsters = fight_scenario::table("monster", scratch);
    const json& record = gates.at(int(gate));
    int gold = 0;
    monstersInGate = 0;
    for (unsigned w = 0; w < record["mWaveNum"].get<unsigned>(); ++w) {
        const json& wave = waves.at(record["mWaveIds"][w].get<int>());
        for (unsigned k = 0; k < wave["mMonsterNum"].get<unsigned>(); ++k) {
            gold += 3 * monsters.at(wave["mMonsterIds"][k].get<int>())["mGold"].get<int>();
            monstersInGate += 3;
        }
    }
    return gold;
}

TEST(FightAutoplay, TheBotWinsTheFirstSixGatesAndTheSaveMatchesTheVictoryScreen)
{
    const auto scratch = host_process::scratchDirectory();
    std::vector<std::function<fight_scenario::GameRun()>> runs;
    std::vector<std::pair<unsigned, uint32_t>> cases;
    for (unsigned gate = 19201; gate <= 19206; ++gate) {
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            cases.emplace_back(gate, seed);
            const auto dir = fight_scenario::runDirectory(scratch, std::to_string(gate) + "-" + std::to_string(seed));
            runs.push_back([dir, gate, seed] {
                return fight_scenario::play(dir, kLongestFight,
                                            {"--gate", std::to_string(gate), "--autoplay", "--seed", std::to_string(seed), "--dump-tree",
                                             (dir / "end.json").string() + "@" + std::to_string(kLongestFight)});
            });
        }
    }
    const std::vector<fight_scenario::GameRun> done = fight_scenario::playAll(runs);

    for (std::size_t i = 0; i < done.size(); ++i) {
        const auto [gate, seed] = cases[i];
        const fight_scenario::GameRun& run = done[i];
        const std::string which = "gate " + std::to_string(gate) + " seed " + std::to_string(seed);
        ASSERT_EQ(run.process.exitCode, 0) << which << ": " << run.process.err;
        const json fight = run.fight();
        ASSERT_EQ(fight["result"], "win") << which << ": " << run.line;
        EXPECT_EQ(fight["gate"], gate) << which;

        int monstersInGate = 0;
        const int killGold = killGoldOf(gate, scratch, monstersInGate);
        EXPECT_EQ(fight["kills"], monstersInGate) << which << ": a victory leaves no monster standing";
        const int grade = fight["grade"].get<int>();
        ASSERT_TRUE(kGradeGold.count(grade)) << which << ": " << fight;
        EXPECT_EQ(fight["gold"], kGradeGold.at(grade)) << which;

        // The victory screen: the kills, the grade's gold and the grade's picture.
        const auto end = run.file("end.json");
        ASSERT_EQ(fight_scenario::nodesOfClass(end, "VqWinUi").size(), 1u) << which;
        EXPECT_EQ(fight_scenario::memberOf(end, "pKillEnemyLabel")["text"], std::to_string(fight["kills"].get<int>())) << which;
        EXPECT_EQ(fight_scenario::memberOf(end, "pMoneyLabel")["text"], std::to_string(fight["gold"].get<int>())) << which;
        const json scoreNode = fight_scenario::memberOf(end, "pScoreNode");
        ASSERT_FALSE(scoreNode["children"].empty()) << which;
        const std::string picture = scoreNode["children"][0].value("texture", "") + scoreNode["children"][0].value("frame", "");
        EXPECT_NE(picture.find("/" + kGradePicture.at(grade) + ".png"), std::string::npos) << which << ": " << picture;

        // The save: the grade, every gold coin, and the next gate opened only by the gate the
        // profile had reached.
        const json profile = fight_scenario::savedProfile(run.save());
        EXPECT_EQ(profile["mGateScores"][std::to_string(gate)], grade) << which << ": " << profile["mGateScores"];
        // The extra-gold upgrade pays some kills twice; the fight reports what it added.
        const int bonusGold = fight["bonusGold"].get<int>();
        EXPECT_LE(bonusGold, killGold) << which;
        EXPECT_EQ(profile["mGold"], kNewProfileGold + killGold + bonusGold + kGradeGold.at(grade)) << which;
        EXPECT_EQ(profile["mNextGateId"], gate == 19201 ? 19202 : 19201) << which;
    }
}

}   // namespace
