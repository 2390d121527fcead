// The skill buttons of the built game, played from an input file on the first gate: the strike
// lands where the finger is lifted, the bomb thrown is gone from the save, the line is drawn; and
// the same touches end the same with or without pictures drawn.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/FightScenario.h"
#include "support/HostProcess.h"

namespace {

using namespace fight_scenario;

constexpr unsigned long kFrames = 25 * 60;
constexpr unsigned long kStrikeFrame = 16 * 60;   // the strike's 15 s cooldown is over
constexpr unsigned long kBombFrame = 17 * 60;     // with a bomb held the bomb button is ready after 2 s
constexpr unsigned long kLineFrame = 21 * 60;     // and the line's after 20 s

// The buttons' centres, as the battle layout places them.
constexpr int kButtonX = 760, kStrikeY = 124, kLineY = 216, kBombY = 308;

std::string line(unsigned long frame, const char* kind, int x, int y)
{
    return std::to_string(frame) + " " + kind + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Press the button, slide to (x, y) and let go there.
std::string cast(unsigned long frame, int buttonY, int x, int y)
{
    return line(frame, "down", kButtonX, buttonY) + line(frame + 2, "move", x, y) + line(frame + 4, "up", x, y);
}

// The line: pressed, then swept across the three roads and back.
std::string sweep(unsigned long frame)
{
    std::string text = line(frame, "down", kButtonX, kLineY);
    unsigned long at = frame + 1;
    for (int pass = 0; pass < 2; ++pass)
        for (int step = 0; step <= 50; ++step) text += line(at++, "move", pass == 0 ? 150 + 10 * step : 650 - 10 * step, 330);
    return text + line(at, "up", 150, 330);
}

TEST(FightSkills, AStrikeABombAndALineFromAnInputFileEndTheSameWithOrWithoutPictures)
{
    const auto scratch = host_process::scratchDirectory();
    const std::string input = cast(kStrikeFrame, kStrikeY, 400, 300) + cast(kBombFrame, kBombY, 400, 300) + sweep(kLineFrame);
    auto prepare = [&](const std::string& name) {
        const auto dir = runDirectory(scratch, name);
        writeInput(dir / "input.txt", input);
        const std::string save = (dir / "save" / "user.sys").string();
        EXPECT_EQ(host_process::runTool({"save", "new", save}, dir).exitCode, 0);
        const auto set = host_process::runTool({"save", "set", save, "mStep=5", "mNBombNum=1"}, dir);
        EXPECT_EQ(set.exitCode, 0) << set.err;
        return dir;
    };
    const auto plainDir = prepare("plain"), picturesDir = prepare("pictures");
    const std::vector<std::string> common = {"--gate", "19201", "--seed", "2"};
    auto args = [&](const std::filesystem::path& dir, std::vector<std::string> extra) {
        std::vector<std::string> all = common;
        all.insert(all.end(), {"--input", (dir / "input.txt").string()});
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    const auto runs = playAll({
        [&] {
            return play(plainDir, kFrames,
                        args(plainDir, {"--dump-tree", (plainDir / "strike.json").string() + "@" + std::to_string(kStrikeFrame + 30)}));
        },
        [&] {
            return play(picturesDir, kFrames,
                        args(picturesDir, {"--screenshot", (picturesDir / "strike.png").string() + "@" + std::to_string(kStrikeFrame + 30),
                                           "--screenshot", (picturesDir / "line.png").string() + "@" + std::to_string(kLineFrame + 40)}));
        },
    });
    const GameRun& plain = runs[0];
    const GameRun& pictures = runs[1];
    ASSERT_EQ(plain.process.exitCode, 0) << plain.process.err;
    ASSERT_EQ(pictures.process.exitCode, 0) << pictures.process.err;

    EXPECT_TRUE(playsInOrder(plain.line["effects"], {80023, 80025})) << "the strike, then the bomb: " << plain.line["effects"];
    bool strikeLanded = false;
    for (const json& skill : nodesOfClass(plain.file("strike.json"), "VqSkill"))
        if (skill["pos"] == json::array({400.0, 300.0}) && skill["z"] == 1026) strikeLanded = true;
    EXPECT_TRUE(strikeLanded) << "the strike burns where the finger was lifted";
    EXPECT_EQ(savedProfile(plain.save())["mNBombNum"], 0) << "the bomb thrown is gone from the save";

    EXPECT_EQ(plain.process.out, pictures.process.out) << "drawing the trail changes nothing";
    EXPECT_EQ(host_process::readFile(plain.save()), host_process::readFile(pictures.save()));
    EXPECT_TRUE(std::filesystem::exists(pictures.file("line.png")));
}

}   // namespace
