// The first gate played by the built-in player: at its third wave the props banner and the map's
// prop, at its half-way wave the ally with her banner, her bursts and her farewell, after which she
// is gone from the field.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/FightScenario.h"
#include "support/HostProcess.h"

namespace {

using fight_scenario::json;

// Gate 19201: four waves 15 s apart on map 1 (one prop, the ally's place at (80, 330)); the third
// wave starts at 30 s and, as 4 / 2 + 1 = 3, brings the ally too. Her drop lasts at most 4.8 s, her
// fire 10 s and her farewell 2.2 s.
constexpr unsigned long kThirdWave = 30 * 60;
constexpr unsigned long kAllyShooting = kThirdWave + 5 * 60 + 30;
constexpr unsigned long kAllyGone = kThirdWave + (5 + 10 + 2) * 60 + 30;

json nodeWithTag(const std::filesystem::path& dump, int tag)
{
    for (const json& node : fight_scenario::nodesOf(dump))
        if (node.value("tag", 0) == tag) return node;
    return json();
}

TEST(FightField, TheFirstGateDropsItsPropAndBringsTheAllyWhoFiresAndLeaves)
{
    const auto scratch = host_process::scratchDirectory();
    const auto dir = fight_scenario::runDirectory(scratch, "field");
    auto dumpAt = [&](const char* name, unsigned long frame) {
        return std::vector<std::string>{"--dump-tree", (dir / name).string() + "@" + std::to_string(frame)};
    };
    std::vector<std::string> args = {"--gate", "19201", "--autoplay", "--seed", "1"};
    for (const auto& more : {dumpAt("wave3.json", kThirdWave + 30), dumpAt("shooting.json", kAllyShooting), dumpAt("gone.json", kAllyGone)})
        args.insert(args.end(), more.begin(), more.end());
    const fight_scenario::GameRun run = fight_scenario::play(dir, kAllyGone + 60, args);
    ASSERT_EQ(run.process.exitCode, 0) << run.process.err;

    const auto wave3 = run.file("wave3.json");
    const json props = nodeWithTag(wave3, 2049);
    ASSERT_FALSE(props.is_null()) << "the props banner";
    EXPECT_NE(props.value("texture", "").find("res/qita/yzjs.png"), std::string::npos);
    EXPECT_EQ(fight_scenario::nodesOfClass(wave3, "VqProp").size(), 1u) << "map 1's prop drops in";
    const json allies = nodeWithTag(wave3, 2048);
    ASSERT_FALSE(allies.is_null()) << "the ally banner";
    EXPECT_NE(allies.value("texture", "").find("res/qita/tjmv.png"), std::string::npos);
    EXPECT_EQ(fight_scenario::nodesOfClass(wave3, "VqGirl").size(), 1u);

    const auto shooting = fight_scenario::nodesOfClass(run.file("shooting.json"), "VqGirl");
    ASSERT_EQ(shooting.size(), 1u);
    EXPECT_EQ(shooting[0]["pos"], json({80, 330})) << "she stands at her place on the map";

    EXPECT_TRUE(fight_scenario::nodesOfClass(run.file("gone.json"), "VqGirl").empty()) << "she has left the field";
    const json& played = run.line["effects"];
    EXPECT_TRUE(fight_scenario::playsInOrder(played, {80048, 80051, 80015, 80052})) << "alarm, greeting, bursts, farewell";
}

}   // namespace
