// Every button of the menus answers where a player sees it, in the built game played headless:
// short tips for too little gold, a locked area and more games; the shop's buy buttons; the
// home screen's purse against the profile the game saved.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/VqResourcePaths.h"
#include "profile/VqPlayerInfo.h"
#include "profile/VqSaveFile.h"
#include "engine/base/Ref.h"
#include "support/FightScenario.h"
#include "support/ProfileFiles.h"
#include "support/HostProcess.h"

namespace {

using namespace fight_scenario;

// Home -> world map -> first area -> first chapter -> first gate -> pre-game (weapon guide touched
// away) -> upgrade tab (its guide touched away): the upgrade panel shows by frame 260.
const std::string kToUpgradeTab = tap(20, 400, 230) + tap(110, 170, 140) + tap(140, 400, 240) + tap(170, 170, 240) + tap(200, 500, 300) +
                                  tap(220, 110, 280) + tap(240, 500, 300);
constexpr int kUpgradeX = 652, kUpgradeY = 52;

// The pictures of the sprites of a dump, and the sprite that shows a picture (null when none).
std::vector<std::string> textures(const std::filesystem::path& dump)
{
    std::vector<std::string> found;
    for (const json& node : nodesOf(dump))
        if (node.contains("texture")) found.push_back(node["texture"]);
    return found;
}

json nodeShowing(const std::filesystem::path& dump, const std::string& picture)
{
    for (const json& node : nodesOf(dump))
        if (node.value("texture", "") == picture) return node;
    return json();
}

class MenuAnswersTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }

    GameRun playInput(const std::string& name, const std::string& input, unsigned long frames, const std::vector<unsigned long>& dumps,
                      const std::string& date = kDate)
    {
        const auto dir = runDirectory(scratch, name);
        writeInput(dir / "input.txt", input);
        std::vector<std::string> args = {"--input", (dir / "input.txt").string(), "--date", date};
        for (unsigned long frame : dumps)
            args.insert(args.end(),
                        {"--dump-tree", (dir / ("at-" + std::to_string(frame) + ".json")).string() + "@" + std::to_string(frame)});
        GameRun run = play(dir, frames, args);
        EXPECT_EQ(run.process.exitCode, 0) << name << ": " << run.process.err;
        return run;
    }
    static std::filesystem::path dumpAt(const GameRun& run, unsigned long frame)
    {
        return run.file("at-" + std::to_string(frame) + ".json");
    }

    std::filesystem::path scratch;
};

TEST_F(MenuAnswersTest, ButtonsThatCannotDoWhatTheySayShowATipThatGoesByItself)
{
    struct Case {
        const char* name;
        std::string input;
        unsigned long shown;   // a frame while the tip shows
        const char* tip;       // the picture of the tip, or the class of the tip dialog
        const char* screen;    // the screen or dialog still beneath it
    };
    const std::vector<Case> cases = {
        // A new profile has 2000 gold: the first upgrade costs 1100, the next one 2000.
        {"too-little-gold", kToUpgradeTab + tap(270, kUpgradeX, kUpgradeY) + tap(290, kUpgradeX, kUpgradeY), 300,
         VqResourcePaths::kNoGoldTip, "VqUplevelUi"},
        {"more-games", tap(10, 690, 230), 30, VqResourcePaths::kNoMoreGamesTip, "VqHomeUi"},
        {"not-for-sale", tap(10, 400, 150) + tap(40, 318, 310), 50, VqResourcePaths::kNotForSaleTip, "VqShopUi"},
        // The second area (LA) opens after the first: on a new profile its button is locked.
        {"locked-area", tap(20, 400, 230) + tap(110, 330, 250), 120, "VqTip3Ui", "VqMapUi"},
    };
    std::vector<std::function<GameRun()>> runs;
    for (const Case& c : cases) runs.push_back([this, c] { return playInput(c.name, c.input, c.shown + 120, {c.shown, c.shown + 119}); });
    const std::vector<GameRun> done = playAll(runs);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const GameRun& run = done[i];
        SCOPED_TRACE(c.name);
        const auto shown = dumpAt(run, c.shown);
        const bool isDialog = std::string(c.tip).rfind("Vq", 0) == 0;
        if (isDialog) {
            EXPECT_EQ(nodesOfClass(shown, c.tip).size(), 1u);
        } else {
            const json tip = nodeShowing(shown, c.tip);
            ASSERT_TRUE(tip.is_object()) << "the tip shows";
            EXPECT_TRUE(tip["visible"].get<bool>());
            EXPECT_GT(tip["box"][0].get<float>(), 100) << "over the middle of the canvas: " << tip["box"];
            EXPECT_FALSE(nodeShowing(dumpAt(run, c.shown + 119), c.tip).is_object()) << "two seconds later it is gone";
        }
        EXPECT_FALSE(nodesOfClass(shown, c.screen).empty()) << "the screen stays where it was";
    }
}

TEST_F(MenuAnswersTest, TheShopShowsEveryEntryWithItsBuyButton)
{
    const GameRun run = playInput("shop", tap(10, 400, 150), 60, {50});
    const auto shop = dumpAt(run, 50);
    const auto entries = table("shop", scratch);
    ASSERT_FALSE(entries.empty());
    const std::vector<std::string> shown = textures(shop);
    // Each entry's picture carries what it sells, how many and the price; the first rows are in view.
    for (int resId : {entries.begin()->second["mResId"].get<int>(), std::next(entries.begin())->second["mResId"].get<int>()})
        EXPECT_NE(std::find(shown.begin(), shown.end(), VqResourcePaths::shopPicture(resId)), shown.end()) << resId;
    EXPECT_GE(std::count(shown.begin(), shown.end(), std::string(VqResourcePaths::kBuyButton)), 2);
}

// A profile with a purse of its own (written by the game's writer); the player takes today's
// sign-in prize, so the gold changes while the home screen shows.
TEST_F(MenuAnswersTest, TheHomeScreenShowsTheGoldDiamondsAndBombsTheProfileHolds)
{
    const auto dir = runDirectory(scratch, "purse");
    writeNewPlayerProfile(dir / "save" / "user.sys", [](PLAYER_LOCAL_INFO& purse) {
        purse.mGold = 1234;
        purse.mDiamond = 37;
        purse.mNBombNum = 4;
    });
    writeInput(dir / "input.txt", tap(10, 110, 300) + tap(40, 400, 115) + tap(70, 722, 392));
    const GameRun run = play(dir, 110,
                             {"--input", (dir / "input.txt").string(), "--dump-tree", (dir / "start.json").string() + "@5", "--dump-tree",
                              (dir / "home.json").string() + "@100"});
    ASSERT_EQ(run.process.exitCode, 0) << run.process.err;

    const json profile = savedProfile(run.save());
    ASSERT_EQ(profile["mGold"], 1234 + 500) << "the first day's prize was taken";
    for (const auto& [member, field] : {std::pair{"pGoldLabel", "mGold"}, {"pDiamondLabel", "mDiamond"}, {"pBombLabel", "mNBombNum"}}) {
        const json label = memberOf(dir / "home.json", member);
        EXPECT_EQ(label["text"], std::to_string(profile[field].get<int>())) << member;
        EXPECT_TRUE(label["visible"].get<bool>()) << member;
    }
    EXPECT_EQ(memberOf(dir / "start.json", "pGoldLabel")["text"], "1234") << "the purse as the game started";
}

}   // namespace
