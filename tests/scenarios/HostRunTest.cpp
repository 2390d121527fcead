/*
 * Runs the game as a separate process and judges it by what it leaves behind: exit code, output,
 * screenshots, tree dumps and recordings. Each test gets a scratch directory, builds a command
 * line, often through the headless helper, and reads the results only after the process has ended.
 * Headless runs report on one JSON line, while tree dumps show which screen and nodes were present
 * at a chosen frame. Input comes from script files in design coordinates, so the same script is
 * replayed under different window sizes, lengths and flags.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "support/HostProcess.h"

using host_process::readFile;
using host_process::run;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const std::string kInputs = OUTPOST_FIXTURES "/host/";

// GoogleTest builds a new fixture object for each test, so the scratch path is set again every
// time and the helpers write and read below it.
class HostRun : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }

    // A headless run with the common flags, and the JSON line it ends with.
    host_process::Result headless(unsigned frames, std::vector<std::string> more = {})
    {
        // The save folder lies inside the scratch directory, which keeps saved progress from
        // elsewhere out of the run.
        std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames), "--save-dir", (scratch / "save").string()};
        args.insert(args.end(), more.begin(), more.end());
        return run(args, scratch);
    }

    static json exitLine(const host_process::Result& result)
    {
        const auto lines = host_process::lines(result.out);
        EXPECT_EQ(lines.size(), 1u) << result.out;
        // The last argument makes the parser return a discarded value instead of throwing. Broken
        // output therefore fails the caller's checks rather than ending the test with an
        // exception, and no output at all gives null.
        return lines.empty() ? json() : json::parse(lines.back(), nullptr, false);
    }

    std::string file(const std::string& name) const { return (scratch / name).string(); }

    engine::Image screenshot(const std::string& name) const
    {
        const std::string bytes = readFile(scratch / name);
        engine::Image image;
        EXPECT_TRUE(engine::Image::decode({bytes.begin(), bytes.end()}, name, image)) << name;
        return image;
    }

    fs::path scratch;
};

// Every node of a dump, depth first, in drawing order.
void forEachNode(const json& node, const std::function<void(const json&)>& visit)
{
    visit(node);
    // Indexing a const json object with a missing key is undefined, so every node has to carry
    // "children", even a leaf with an empty array.
    for (const json& child : node["children"]) forEachNode(child, visit);
}

std::vector<json> nodesOfClass(const json& tree, const std::string& className)
{
    std::vector<json> found;
    forEachNode(tree, [&](const json& node) {
        if (node["class"] == className) found.push_back(node);
    });
    return found;
}

TEST_F(HostRun, AHeadlessRunEndsWithOneJsonLineAboutTheGame)
{
    const auto result = headless(30);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const json line = exitLine(result);
    ASSERT_TRUE(line.is_object()) << result.out;
    EXPECT_EQ(line["frames"], 30);
    EXPECT_EQ(line["scene"], "VqMainUi");
    EXPECT_EQ(line["screen"], "VqHomeUi");
    EXPECT_EQ(line["music"], json::array({80000}));
    EXPECT_EQ(line["effects"], json::array());
    EXPECT_TRUE(line["fight"].is_null()) << "no battle on the home screen";
    // The keys come in the documented order, so lines of two runs can be compared as text.
    std::vector<std::string> keys;
    // The plain json type sorts its keys, which would hide their order in the output. The line is
    // parsed again as ordered_json, which keeps them as written.
    const auto ordered = nlohmann::ordered_json::parse(host_process::lines(result.out).at(0));
    for (auto it = ordered.begin(); it != ordered.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"frames", "scene", "screen", "music", "effects", "fight"}));
}

TEST_F(HostRun, ScriptedInputReachesTheSceneAtItsFrame)
{
    // Start plays the click and four shots, then opens the world map a second later.
    const json startShow = json::array({80003, 80014, 80014, 80014, 80014});
    struct Case {
        std::string script;
        bool mute;
        json effects;
        std::string screen;   // shown at the end of the run
    };
    const std::vector<Case> cases = {
        {"press_start.txt", false, startShow, "VqMapUi"},
        {"press_start.txt", true, json::array(), "VqMapUi"},   // muted: pressed, but nothing reaches the audio engine
        {"drag_off_button.txt", false, json::array(), "VqHomeUi"},
    };
    // The finger lifts at frame 12 and the map opens about 60 ticks later, so 100 frames leave
    // time for it. The drag case stays on the home screen, which shows that releasing outside the
    // button does not press it.
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--input", kInputs + c.script};
        if (c.mute) args.push_back("--mute");
        const auto result = headless(100, args);
        ASSERT_EQ(result.exitCode, 0) << c.script << ": " << result.err;
        const json line = exitLine(result);
        EXPECT_EQ(line["effects"], c.effects) << c.script << (c.mute ? " muted" : "");
        EXPECT_EQ(line["music"], c.mute ? json::array() : json::array({80000})) << c.script;
        EXPECT_EQ(line["screen"], c.screen) << c.script;
    }
}

TEST_F(HostRun, AnEventIsDeliveredJustBeforeTheTickOfItsFrame)
{
    // press_start.txt lifts the finger at frame 12: a run of 11 frames has not seen it yet.
    struct Case {
        unsigned frames;
        json effects;
    };
    // The twelfth frame already reports the click but none of the four shots, so those start on a
    // later tick.
    for (const Case& c : {Case{11, json::array()}, Case{12, json::array({80003})}}) {
        const auto result = headless(c.frames, {"--input", kInputs + "press_start.txt"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(exitLine(result)["effects"], c.effects) << c.frames << " frames";
    }
}

TEST_F(HostRun, ScriptedTouchesAreInDesignSpaceWhateverTheWindow)
{
    // The start button covers x 290..510: a pixel inside it presses it, a pixel outside does not,
    // however large the (headless) window is.
    struct Case {
        std::string script;
        std::string window;
        bool pressed;
    };
    // The large window doubles both sides. If touches were read as window pixels, the button would
    // span 580..1020 there and the inside tap would miss it; equal results at both sizes rule that
    // out.
    const std::vector<Case> cases = {
        {"tap_inside.txt", "800x480", true},
        {"tap_outside.txt", "800x480", false},
        {"tap_inside.txt", "1600x960", true},
        {"tap_outside.txt", "1600x960", false},
    };
    for (const Case& c : cases) {
        const auto result = headless(10, {"--window", c.window, "--input", kInputs + c.script});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(exitLine(result)["effects"], c.pressed ? json::array({80003}) : json::array()) << c.script << " " << c.window;
    }
}

TEST_F(HostRun, TheBackKeyEndsTheRunEarly)
{
    // The back key on the home screen asks; the tap on "yes" ends the run.
    const auto result = headless(600, {"--input", kInputs + "back.txt"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The count is of frames really run, here 23 of the 600 allowed, so the tap on "yes" ended the
    // run rather than the limit.
    EXPECT_EQ(exitLine(result)["frames"], 23);
}

TEST_F(HostRun, AScreenshotIsTheWholeCanvasWhateverTheWindowSize)
{
    // The number after @ is the frame to capture. Frame 60 is also the last one, so a picture due
    // on the final frame must still be written before exit.
    const auto result =
        headless(60, {"--window", "1600x960", "--screenshot", file("early.png") + "@1", "--screenshot", file("late.png") + "@60"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    for (const std::string name : {"early.png", "late.png"}) {
        const engine::Image image = screenshot(name);
        EXPECT_EQ(image.width, 800) << name;
        EXPECT_EQ(image.height, 480) << name;
        std::set<uint32_t> colours;
        // Four bytes make a pixel, so the step takes every 97th one, about 3960 of the 384000. As
        // 97 does not divide the width of 800, the samples shift across the columns from row to
        // row. Alpha is left out of the colour.
        for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 97)
            colours.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
        EXPECT_GT(colours.size(), 10u) << name << " looks blank";
    }
    // Each screenshot shows its own frame: the scene moves between frame 1 and frame 60.
    EXPECT_NE(screenshot("early.png").rgba, screenshot("late.png").rgba);
}

TEST_F(HostRun, ToldItsWindowAHeadlessRunShowsTheSettingsAsAWindowHasThem)
{
    {
        std::ofstream input(file("settings.txt"));
        input << "40 down 110 230\n42 up 110 230\n";   // the home screen's settings button
    }
    // Both runs use the same input and dump file, so the second dump replaces the first. Only the
    // window argument differs, and the dump at frame 60 comes 18 frames after the button is
    // released.
    auto sliders = [&](std::vector<std::string> more) {
        more.insert(more.end(), {"--input", file("settings.txt"), "--dump-tree", file("tree.json") + "@60"});
        const auto result = headless(60, more);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const json tree = json::parse(readFile(scratch / "tree.json"));
        // Proves that the settings screen is open. Without this, a count of zero sliders could
        // just mean that the tap had missed.
        EXPECT_EQ(nodesOfClass(tree, "VqSetUpUi").size(), 1u);
        return nodesOfClass(tree, "VqVolumeSlider").size();
    };
    EXPECT_EQ(sliders({}), 0u) << "headless: no window, no window strip";
    EXPECT_EQ(sliders({"--window", "1280x768"}), 2u) << "the strip's music and effects sliders";
}

TEST_F(HostRun, TheSeedMakesARunReproducible)
{
    auto pixelsWithSeed = [&](const std::string& seed, const std::string& name) {
        // Each call gets its own file name, so a run that wrote no picture cannot be compared with
        // one left by an earlier run.
        const auto result = headless(45, {"--seed", seed, "--screenshot", file(name) + "@45"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return screenshot(name).rgba;
    };
    const auto first = pixelsWithSeed("7", "a.png");
    EXPECT_EQ(first, pixelsWithSeed("7", "b.png"));
    // A different seed has to change the picture; otherwise the equality above would also hold if
    // the seed were ignored.
    EXPECT_NE(first, pixelsWithSeed("8", "c.png"));   // the fire draws its particles from the seed
}

TEST_F(HostRun, TheTreeDumpShowsTheSceneInDrawingOrder)
{
    const auto result = headless(5, {"--dump-tree", file("tree.json") + "@5"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const json tree = json::parse(readFile(scratch / "tree.json"));
    EXPECT_EQ(tree["class"], "Scene");
    EXPECT_EQ(tree["box"], json::array({0.0, 0.0, 800.0, 480.0}));
    const json& root = tree["children"].at(0);
    EXPECT_EQ(root["class"], "VqMainUi");
    const json& home = root["children"].at(0);
    EXPECT_EQ(home["class"], "VqHomeUi");
    EXPECT_EQ(home["children"].at(0)["class"], "Sprite");   // the backdrop at z -2 is drawn first
    EXPECT_EQ(home["children"].at(0)["z"], -2);

    // Layout members and handlers carry the names the layout bound them as.
    std::vector<json> start;
    forEachNode(tree, [&](const json& node) {
        // The member key is optional, so value() supplies an empty string where a node has none.
        if (node.value("member", "") == "pStartButton") start.push_back(node);
    });
    ASSERT_EQ(start.size(), 1u) << tree.dump();
    EXPECT_EQ(start[0]["class"], "MenuItemImage");
    EXPECT_EQ(start[0]["selector"], "onStartEvent");
    EXPECT_EQ(start[0]["enabled"], true);
    // A box is x, y, width and height: 290 + 220 gives the right edge at 510, the same range that
    // the tap scripts rely on.
    EXPECT_EQ(start[0]["box"], json::array({290.0, 196.0, 220.0, 68.0}));
    for (const std::string name : {"Label", "Menu", "ParticleFire", "Sprite"}) EXPECT_FALSE(nodesOfClass(tree, name).empty()) << name;
    std::set<std::string> texts;
    for (const json& label : nodesOfClass(tree, "Label")) texts.insert(label["text"].get<std::string>());
    EXPECT_TRUE(texts.count("守住最后的阵地"));

    // Every node lists its keys in one order; the optional ones are left out, never reordered.
    const std::vector<std::string> keyOrder = {"class",   "member",  "selector", "tag",   "z",    "pos",     "box",     "visible",
                                               "opacity", "enabled", "texture",  "frame", "text", "textBox", "children"};
    // A std::function is needed because the lambda calls itself for the children, which it does
    // through the captured name.
    std::function<void(const nlohmann::ordered_json&)> checkKeys = [&](const nlohmann::ordered_json& node) {
        // Holds the index just past the last key matched, and each search starts there. After
        // "class" and "tag" it is 4, so "z" is found next, while a later "member" at index 1 is
        // not and fails. Gaps are allowed, but a repeated or misplaced key is not.
        std::size_t next = 0;
        for (auto it = node.begin(); it != node.end(); ++it) {
            const auto at = std::find(keyOrder.begin() + next, keyOrder.end(), it.key());
            ASSERT_NE(at, keyOrder.end()) << it.key() << " out of order in " << node["class"];
            next = at - keyOrder.begin() + 1;
        }
        for (const auto& child : node["children"]) checkKeys(child);
    };
    // As with the exit line, only ordered_json keeps the order in the file; plain json would sort
    // the keys and make this check meaningless.
    checkKeys(nlohmann::ordered_json::parse(readFile(scratch / "tree.json")));
}

TEST_F(HostRun, AWindowRunsOnTheRealClockAndReplaysInputToo)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // Clearing SDL_VIDEODRIVER stops an inherited setting such as the dummy driver from replacing
    // the real window, while sound still goes to the dummy driver. The -a flag makes xvfb-run pick
    // a free display number, so runs side by side do not collide, and the virtual screen is larger
    // than the 1000x600 window.
    const auto result =
        run({"--save-dir", (scratch / "save").string(), "--window", "1000x600", "--frames", "90", "--input", kInputs + "press_start.txt",
             "--record", file("live.txt"), "--screenshot", file("window.png") + "@90", "--dump-tree", file("tree.json") + "@90"},
            scratch,
            // The display's own libraries (D-Bus, GL drivers) keep memory past exit; leaks of
            // the host itself are checked by the headless runs, which share its code.
            "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0 "
            "xvfb-run -a -s '-screen 0 1280x800x24'");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.empty()) << "only a headless run prints the exit line: " << result.out;
    // The canvas stays 800 x 480 however large the window is.
    const engine::Image image = screenshot("window.png");
    EXPECT_EQ(image.width, 800);
    EXPECT_EQ(image.height, 480);
    // The start button was pressed on the real clock: the world map is showing.
    EXPECT_FALSE(nodesOfClass(json::parse(readFile(scratch / "tree.json")), "VqMapUi").empty());
    // Scripted input is not live input: the recording holds only where the run started.
    ASSERT_TRUE(fs::exists(scratch / "live.txt"));
    const auto recorded = host_process::lines(readFile(scratch / "live.txt"));
    // Seed, date and language make up the three lines. Any event taken over from the input script
    // would add a fourth.
    ASSERT_EQ(recorded.size(), 3u) << readFile(scratch / "live.txt");
    EXPECT_EQ(recorded[0].rfind("# seed ", 0), 0u) << recorded[0];
    EXPECT_EQ(recorded[1].rfind("# date ", 0), 0u) << recorded[1];
    EXPECT_EQ(recorded[2].rfind("# lang ", 0), 0u) << recorded[2];
}

TEST_F(HostRun, BadInputExitsWithCodeTwoAndOneLineSaysWhy)
{
    struct Case {
        std::vector<std::string> args;
        std::string says;
        bool usage;   // flag mistakes are followed by the usage
    };
    const std::vector<Case> cases = {
        {{"--headless"}, "--headless needs --frames N", true},
        {{"--headless", "--frames", "ten"}, "--frames expects a positive number", true},
        {{"--window", "800"}, "--window expects WIDTHxHEIGHT", true},
        {{"--colour", "red"}, "unknown option --colour", true},
        {{"--headless", "--frames", "5", "--screenshot", "shot.png"}, "--screenshot expects FILE@FRAME", true},
        {{"--date", "2025-02-29"}, "--date expects a calendar date", true},
        {{"--headless", "--frames", "5", "--input", kInputs + "malformed.txt"}, "malformed.txt:2: unknown event 'wiggle'", false},
    };
    for (const Case& c : cases) {
        // Calls run directly because the headless helper adds --frames and --save-dir itself, and
        // the first case depends on --frames being absent.
        const auto result = run(c.args, scratch);
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        EXPECT_EQ(result.exitCode, 2) << shown;
        EXPECT_TRUE(result.out.empty()) << shown << result.out;
        const auto lines = host_process::lines(result.err);
        ASSERT_FALSE(lines.empty()) << shown;
        EXPECT_EQ(lines[0].rfind("outpost: ", 0), 0u) << lines[0];
        // A search rather than a prefix test, since other text such as the folder of the input
        // file may stand before the expected words.
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        if (c.usage) {
            ASSERT_GT(lines.size(), 1u) << shown;
            EXPECT_EQ(lines[1].rfind("Usage: outpost", 0), 0u) << lines[1];
        } else {
            // A fault inside an input file means that the flags were right, so the message stands
            // alone without the usage text.
            EXPECT_EQ(lines.size(), 1u) << result.err;
        }
    }
}

TEST_F(HostRun, HelpGoesToStandardOutput)
{
    // Help that was asked for is a success: the usage goes to standard output with code 0, whereas
    // after a mistaken flag it goes to the error stream with code 2.
    const auto result = run({"--help"}, scratch);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out.rfind("Usage: outpost", 0), 0u) << result.out;
    EXPECT_TRUE(result.err.empty()) << result.err;
}

}   // namespace
