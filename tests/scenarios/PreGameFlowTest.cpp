// The built game from its launch into the pre-game scene and back, and the shop from the home
// screen, played headless the way a player would.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/HostProcess.h"

namespace {

using json = nlohmann::json;

// Taps (a press and, two frames later, a release) at design-space points.
using host_process::Tap;

class PreGameFlowTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }

    json play(const std::vector<Tap>& taps, int frames, const std::vector<int>& dumps)
    {
        host_process::writeTaps(scratch / "input.txt", taps);
        std::vector<std::string> args = host_process::replayArgs(scratch, frames, scratch / "input.txt");
        for (int frame : dumps) args.insert(args.end(), {"--dump-tree", dump(frame) + "@" + std::to_string(frame)});
        const auto result = host_process::run(args, scratch);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const auto lines = host_process::lines(result.out);
        return lines.empty() ? json() : json::parse(lines.back(), nullptr, false);
    }

    std::string dump(int frame) const { return (scratch / ("tree-" + std::to_string(frame) + ".json")).string(); }

    // Every node of that frame's dump, depth first.
    std::vector<json> nodesAt(int frame) const
    {
        std::vector<json> nodes;
        std::function<void(const json&)> walk = [&](const json& node) {
            nodes.push_back(node);
            for (const json& child : node.value("children", json::array())) walk(child);
        };
        walk(json::parse(host_process::readFile(dump(frame))));
        return nodes;
    }
    bool shows(int frame, const std::string& className) const
    {
        for (const json& node : nodesAt(frame))
            if (node.value("class", "") == className) return true;
        return false;
    }
    std::string textOfMember(int frame, const std::string& member) const
    {
        for (const json& node : nodesAt(frame))
            if (node.value("member", "") == member) return node.value("text", "");
        return "";
    }

    json savedProfile() const
    {
        const auto dump = host_process::runTool({"save", "dump", (scratch / "save" / "user.sys").string()}, scratch);
        EXPECT_EQ(dump.exitCode, 0) << dump.err;
        return json::parse(dump.out, nullptr, false);
    }

    std::filesystem::path scratch;
};

// Home -> world map -> the first area -> the middle chapter -> its first gate: the pre-game scene.
const std::vector<Tap> kToFirstGate = {{20, 400, 230}, {110, 170, 140}, {140, 400, 240}, {170, 170, 240}};

TEST_F(PreGameFlowTest, AGateOpensThePreGameSceneWhereAnUpgradeIsBoughtAndSaved)
{
    std::vector<Tap> taps = kToFirstGate;
    taps.insert(taps.end(), {
                                {200, 500, 300},   // a new profile's weapon guide goes at a touch
                                {220, 110, 280},   // the upgrade tab
                                {240, 500, 300},   // its guide, once per profile
                                {260, 652, 52},    // buy the first item: 1 x 1 x 300 + 800 gold
                                {300, 90, 445},    // back to the gate screen
                            });
    const json line = play(taps, 330, {195, 275, 330});

    EXPECT_TRUE(shows(195, "VqPreGameUI"));
    EXPECT_TRUE(shows(195, "VqWeaponUi")) << "the pre-game scene opens on the weapon tab";
    EXPECT_TRUE(shows(275, "VqUplevelUi"));
    EXPECT_FALSE(shows(275, "VqWeaponUi")) << "a tab rebuilds the holder with its own screen";
    EXPECT_EQ(textOfMember(195, "pGoldNumLabel"), "2000");
    EXPECT_EQ(textOfMember(275, "pGoldNumLabel"), "900");
    EXPECT_TRUE(shows(330, "VqGateUi")) << "back returns to the same chapter's gates";
    EXPECT_EQ(line["screen"], "VqGateUi");

    const json profile = savedProfile();
    EXPECT_EQ(profile["mGold"], 900);
    EXPECT_EQ(profile["mUpLevels"][0], 2);
    EXPECT_EQ(profile["mStep"], 0) << "the weapon guide was seen";
    EXPECT_EQ(profile["mSkillStep"], 1) << "the upgrade guide was seen";
}

TEST_F(PreGameFlowTest, TheShopOpensOverTheHomeScreenAndClosesAgain)
{
    const json line = play({{10, 400, 150}, {60, 744, 434}}, 90, {40, 90});
    EXPECT_TRUE(shows(40, "VqShopUi"));
    EXPECT_FALSE(shows(90, "VqShopUi"));
    EXPECT_EQ(line["screen"], "VqHomeUi");
    EXPECT_EQ(line["effects"].size(), 2u) << "a click to open and a click to close: " << line.dump();
}

}   // namespace
