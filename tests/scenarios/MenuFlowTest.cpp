// The built game, run headless from its launch the way a player would go: home, world map, a
// chapter, its gates; and the back key that leaves.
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

// Each test writes a script of touches and keys, plays the built game on it to the end, then reads
// the JSON trees the game dumped on the way. play() has to come first, and the frames a test wants
// to look at must be in its list, because screenAt() and runsTheGame() only read files that run
// left in the scratch directory.
class MenuFlowTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }

    host_process::Result play(const std::string& input, int frames, const std::vector<int>& dumps)
    {
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the game starts.
        std::ofstream(scratch / "input.txt") << input;
        std::vector<std::string> args = host_process::replayArgs(scratch, frames, scratch / "input.txt");
        args.push_back("--mute");
        for (int frame : dumps) {
            args.push_back("--dump-tree");
            args.push_back(dumpPath(frame) + "@" + std::to_string(frame));
        }
        return host_process::run(args, scratch);
    }

    std::string dumpPath(int frame) const { return (scratch / ("tree-" + std::to_string(frame) + ".json")).string(); }

    // The class of the screen the menu root shows in the dump of that frame; "" without a menu root.
    std::string screenAt(int frame) const
    {
        // Text that is not JSON gives a discarded value here instead of an exception; it is no
        // object, so the search stops at once and the answer is "".
        const json tree = json::parse(host_process::readFile(dumpPath(frame)), nullptr, false);
        std::string screen;
        std::function<void(const json&)> find = [&](const json& node) {
            if (!node.is_object()) return;
            if (node.value("class", "") == "VqMainUi") {
                // Only direct children of the menu root count, so a class nested deeper is not
                // taken for the screen. With several "Vq" children the last one wins.
                for (const json& child : node.value("children", json::array()))
                    if (child.value("class", "").rfind("Vq", 0) == 0) screen = child.value("class", "");
                return;
            }
            for (const json& child : node.value("children", json::array())) find(child);
        };
        find(tree);
        return screen;
    }

    // The quotes are part of the search, so a longer class name that merely contains this one does
    // not match.
    bool runsTheGame(int frame) const { return host_process::readFile(dumpPath(frame)).find("\"VqMainUi\"") != std::string::npos; }

    std::filesystem::path scratch;
};

TEST_F(MenuFlowTest, APlayerWalksFromTheHomeScreenToTheFirstGate)
{
    // The first wait is the long one, from frame 20 to 110, because the start show has to end
    // before the map can take a touch; the later taps are 30 frames apart.
    const std::string input = "20 down 400 230\n22 up 400 230\n"      // start: the show, then the world map
                              "110 down 170 140\n112 up 170 140\n"    // the first area
                              "140 down 400 240\n142 up 400 240\n"    // the chapter in the middle
                              "170 down 170 240\n172 up 170 240\n";   // its first gate
    // The later dumps fall five frames before the next tap (105 before 110, 135 before 140, 165
    // before 170), so each shows the screen that tap will land on.
    const host_process::Result result = play(input, 190, {10, 60, 105, 135, 165});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The exit code is checked before this, so a crashed run fails instead of being skipped.
    if (!runsTheGame(10)) GTEST_SKIP() << "the desktop host does not launch the game's own application yet";
    EXPECT_EQ(screenAt(10), "VqHomeUi");
    EXPECT_EQ(screenAt(60), "VqHomeUi") << "the start show lasts a second";
    EXPECT_EQ(screenAt(105), "VqMapUi");
    EXPECT_EQ(screenAt(135), "VqCopyUi");
    EXPECT_EQ(screenAt(165), "VqGateUi");
    const json exit = json::parse(host_process::lines(result.out).back(), nullptr, false);
    ASSERT_TRUE(exit.is_object()) << result.out;
    EXPECT_EQ(exit.value("scene", ""), "VqPreGameUI") << "the gate opens the pre-game scene over the menu";
}

TEST_F(MenuFlowTest, TheReturnButtonsWalkBackToTheHomeScreen)
{
    // Both return buttons sit at the same point. The dump at 150 lies between the two taps, so it
    // shows that the first one went back a single level.
    const std::string input = "20 down 400 230\n22 up 400 230\n"
                              "110 down 170 140\n112 up 170 140\n"
                              "140 down 90 440\n142 up 90 440\n"    // carousel -> world map
                              "160 down 90 440\n162 up 90 440\n";   // world map -> home
    const host_process::Result result = play(input, 190, {10, 150, 185});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    if (!runsTheGame(10)) GTEST_SKIP() << "the desktop host does not launch the game's own application yet";
    EXPECT_EQ(screenAt(150), "VqMapUi");
    EXPECT_EQ(screenAt(185), "VqHomeUi");
}

TEST_F(MenuFlowTest, TheBackKeyEndsTheRunFromTheHomeScreen)
{
    const host_process::Result result = play("30 key back\n32 down 315 200\n33 up 315 200\n", 300, {10});   // asked, then yes
    ASSERT_EQ(result.exitCode, 0) << result.err;
    if (!runsTheGame(10)) GTEST_SKIP() << "the desktop host does not launch the game's own application yet";
    const json exit = json::parse(host_process::lines(result.out).back(), nullptr, false);
    ASSERT_TRUE(exit.is_object()) << result.out;
    // A run that nothing ends plays all 300 frames, so a smaller count means that "yes" ended it.
    EXPECT_LT(exit.value("frames", 0), 300);
}

}   // namespace
