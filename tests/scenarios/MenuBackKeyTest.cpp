// The back key (Esc on the desktop) in the built game, played headless: on every screen and dialog
// it lands where that screen's or dialog's return button lands; only the home screen leaves the
// game; in a fight it opens the pause dialog and closes it again.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/FightScenario.h"
#include "support/HostProcess.h"

namespace {

using namespace fight_scenario;

// Ways into the menus from launch (a new profile), each done by the frame given beside it.
const std::string kToWorldMap = tap(20, 400, 230);                                          // 100
const std::string kToCarousel = kToWorldMap + tap(110, 170, 140);                           // 130: the first area
const std::string kToGates = kToCarousel + tap(140, 400, 240);                              // 160: its first chapter
const std::string kToPreGame = kToGates + tap(170, 170, 240);                               // 190: its first gate, with the weapon guide
const std::string kToWeaponTab = kToPreGame + tap(200, 500, 300);                           // 220: the guide touched away
const std::string kToUpgradeTab = kToWeaponTab + tap(220, 110, 280) + tap(240, 500, 300);   // 260: its guide too
// The second chapter of the first area is locked for a new profile: a drag there, then confirm.
const std::string kToLockedTip =
    kToCarousel + "140 down 600 240\n142 move 500 240\n144 move 400 240\n146 up 400 240\n" + tap(170, 400, 45);   // 190

std::string backAt(unsigned long frame)
{
    return std::to_string(frame) + " key back\n";
}

// Classes in a tree dump; the screen the menu root shows.
bool shows(const std::filesystem::path& dump, const std::string& className)
{
    return !nodesOfClass(dump, className).empty();
}

std::string menuScreen(const std::filesystem::path& dump)
{
    for (const json& root : nodesOfClass(dump, "VqMainUi"))
        for (const json& child : root.value("children", json::array()))
            if (child.value("class", "").rfind("Vq", 0) == 0) return child.value("class", "");
    return "";
}

class MenuBackKeyTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }

    // A run of `input` with the back key at `backFrame`, dumped just before and ten frames after it.
    GameRun playWithBack(const std::string& name, const std::string& input, unsigned long backFrame)
    {
        const auto dir = runDirectory(scratch, name);
        writeInput(dir / "input.txt", input + backAt(backFrame));
        return play(dir, backFrame + 20,
                    {"--input", (dir / "input.txt").string(), "--mute", "--dump-tree",
                     (dir / "before.json").string() + "@" + std::to_string(backFrame - 1), "--dump-tree",
                     (dir / "after.json").string() + "@" + std::to_string(backFrame + 10)});
    }

    std::filesystem::path scratch;
};

TEST_F(MenuBackKeyTest, OnEveryScreenAndDialogTheBackKeyLandsWhereItsReturnButtonLands)
{
    struct Case {
        const char* name;
        std::string input;
        unsigned long back;
        const char* shownBefore;   // the screen or dialog on top when the key comes
        const char* screenAfter;   // the menu root's screen after it
        const char* sceneAfter;    // the running scene's root layer at the end
    };
    const std::vector<Case> cases = {
        {"world-map", kToWorldMap, 110, "VqMapUi", "VqHomeUi", "VqMainUi"},
        {"carousel", kToCarousel, 140, "VqCopyUi", "VqMapUi", "VqMainUi"},
        {"gates", kToGates, 170, "VqGateUi", "VqCopyUi", "VqMainUi"},
        {"sign-in", tap(10, 110, 300), 40, "VqSignUi", "VqHomeUi", "VqMainUi"},
        {"settings", tap(10, 110, 230), 40, "VqSetUpUi", "VqHomeUi", "VqMainUi"},
        {"help", tap(10, 110, 160), 40, "VqHelpUi", "VqHomeUi", "VqMainUi"},
        {"about", tap(10, 690, 300), 40, "VqAbout", "VqHomeUi", "VqMainUi"},
        {"shop", tap(10, 400, 150), 40, "VqShopUi", "VqHomeUi", "VqMainUi"},
        {"missions-over-carousel", kToCarousel + tap(140, 700, 440), 170, "VqMissionUi", "VqCopyUi", "VqMainUi"},
        {"missions-over-gates", kToGates + tap(170, 700, 440), 200, "VqMissionUi", "VqGateUi", "VqMainUi"},
        {"locked-tip", kToLockedTip, 200, "VqTip3Ui", "VqCopyUi", "VqMainUi"},
        {"weapon-guide", kToPreGame, 200, "VqGuideUi", "", "VqPreGameUI"},
        {"weapon-tab", kToWeaponTab, 230, "VqWeaponUi", "VqGateUi", "VqMainUi"},
        {"upgrade-tab", kToUpgradeTab, 270, "VqUplevelUi", "VqGateUi", "VqMainUi"},
    };
    std::vector<std::function<GameRun()>> runs;
    for (const Case& c : cases) runs.push_back([this, c] { return playWithBack(c.name, c.input, c.back); });
    const std::vector<GameRun> done = playAll(runs);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const GameRun& run = done[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(run.process.exitCode, 0) << run.process.err;
        EXPECT_TRUE(shows(run.file("before.json"), c.shownBefore)) << "the way in reached it";
        EXPECT_FALSE(shows(run.file("after.json"), c.shownBefore)) << "the back key closed it";
        if (*c.screenAfter) { EXPECT_EQ(menuScreen(run.file("after.json")), c.screenAfter); }
        EXPECT_EQ(run.line["scene"], c.sceneAfter);
        EXPECT_EQ(run.line["frames"], c.back + 20) << "the game goes on";
    }
}

TEST_F(MenuBackKeyTest, OnlyTheHomeScreenLeavesTheGameAndNotDuringItsStartShow)
{
    const auto dir = runDirectory(scratch, "home");
    // During the show, then from the world map back home, then from home: it asks; the back key
    // again says no, and the next time "yes" quits.
    writeInput(dir / "input.txt",
               tap(20, 400, 230) + backAt(40) + backAt(120) + backAt(150) + backAt(160) + backAt(170) + tap(172, 315, 200));
    const GameRun run =
        play(dir, 300,
             {"--input", (dir / "input.txt").string(), "--mute", "--dump-tree", (dir / "map.json").string() + "@110", "--dump-tree",
              (dir / "asked.json").string() + "@155", "--dump-tree", (dir / "stayed.json").string() + "@165"});
    ASSERT_EQ(run.process.exitCode, 0) << run.process.err;
    EXPECT_EQ(menuScreen(dir / "map.json"), "VqMapUi") << "the show went on to the world map";
    EXPECT_EQ(nodesOfClass(dir / "asked.json", "VqQuitAskUi").size(), 1u) << "the key on the home screen asks first";
    EXPECT_TRUE(nodesOfClass(dir / "stayed.json", "VqQuitAskUi").empty()) << "the key again says no";
    EXPECT_EQ(run.line["frames"], 174) << "yes ends the game";
    EXPECT_EQ(run.line["screen"], "VqHomeUi");
}

TEST_F(MenuBackKeyTest, InAFightTheBackKeyOpensThePauseDialogAndClosesItAgain)
{
    const unsigned long open = 400, close = 460;
    const auto dir = runDirectory(scratch, "fight");
    writeInput(dir / "input.txt", backAt(open) + backAt(close));
    const GameRun run = play(dir, close + 60,
                             {"--gate", "19202", "--input", (dir / "input.txt").string(), "--seed", "1", "--dump-tree",
                              (dir / "paused.json").string() + "@" + std::to_string(open + 10), "--dump-tree",
                              (dir / "on.json").string() + "@" + std::to_string(close + 10), "--dump-tree",
                              (dir / "later.json").string() + "@" + std::to_string(close + 60)});
    ASSERT_EQ(run.process.exitCode, 0) << run.process.err;
    EXPECT_EQ(nodesOfClass(dir / "paused.json", "VqPauseUi").size(), 1u);
    EXPECT_TRUE(nodesOfClass(dir / "on.json", "VqPauseUi").empty());
    EXPECT_NE(nodesOfClass(dir / "on.json", "VqMonster"), nodesOfClass(dir / "later.json", "VqMonster")) << "the fight goes on";
    EXPECT_EQ(run.line["scene"], "VqGameScene");
    EXPECT_EQ(run.fight()["result"], "running");
}

}   // namespace
