// The balance run as a designer starts it: the built-in player fights a few gates in the built game
// for two profiles, and the report, its plots and every run's recording come out the same each time.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "support/HostProcess.h"

namespace fs = std::filesystem;

namespace {

// Two gates, two seeds, two profiles, and a cap that stops the tutorial's slower fights.
const std::vector<std::string> kSmallCampaign = {"--gates",   "19201-19202", "--seeds", "2",      "--profiles",
                                                 "new,maxed", "--frames",    "2400",    "--jobs", "4"};
// The file names serve twice: to read each plot from the output directory and to find its link in
// the report.
const char* const kPlots[] = {"hp-left.png", "win-rate.png", "gold.png"};

// Each test gets its directory in SetUp and gives every campaign an output directory below it, so
// two runs of the same campaign can be compared file by file.
class BalanceToolTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }
    // Runs the tool's balance command with the output and resource directories filled in; the
    // caller's own choices follow them. The caller checks the exit code, as some tests expect a
    // refusal.
    host_process::Result balance(const fs::path& out, const std::vector<std::string>& more)
    {
        std::vector<std::string> args = {"balance", "--out", out.string(), "--resources", OUTPOST_RESOURCES};
        args.insert(args.end(), more.begin(), more.end());
        return host_process::runTool(args, scratch);
    }
    // The fight's outcome is read from the last line of a run's output, so anything printed before
    // it is ignored. Empty output gives a null value, as does a line without a "fight" entry, and
    // the callers' is_object checks turn both into a failure.
    static nlohmann::json fightOf(const std::string& out)
    {
        const auto lines = host_process::lines(out);
        return lines.empty() ? nlohmann::json() : nlohmann::json::parse(lines.back(), nullptr, false)["fight"];
    }
    fs::path scratch;
};

TEST_F(BalanceToolTest, ASmallCampaignGivesTheSameReportPlotsAndRecordingsTwiceAndEveryRunReplays)
{
    const fs::path first = scratch / "first", second = scratch / "second";
    const host_process::Result run = balance(first, kSmallCampaign);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Two gates times two seeds times two profiles make the eight runs. Progress goes to standard
    // error, apart from the results.
    EXPECT_NE(run.err.find("balance: 8/8 runs"), std::string::npos) << "the progress line: " << run.err;
    ASSERT_EQ(balance(second, kSmallCampaign).exitCode, 0);

    const std::string report = host_process::readFile(first / "report.md");
    // The comparison is byte for byte. Up to four jobs run at once, so the order in which they
    // happen to end must not show in the report, nor may a time or a path that differs between the
    // two directories.
    EXPECT_EQ(report, host_process::readFile(second / "report.md"));
    for (const char* gate : {"| 19201 | new |", "| 19201 | maxed |", "| 19202 | new |", "| 19202 | maxed |"})
        EXPECT_NE(report.find(gate), std::string::npos) << gate;
    for (const char* plot : kPlots) {
        const std::string bytes = host_process::readFile(first / plot);
        engine::Image image;
        // Decoding proves that the file is a real picture; equal bytes alone would also hold for
        // two broken or empty files.
        ASSERT_TRUE(engine::Image::decode({bytes.begin(), bytes.end()}, plot, image)) << plot;
        EXPECT_GT(image.width, 800) << plot;
        EXPECT_EQ(bytes, host_process::readFile(second / plot)) << plot;
        // Looks for the end of a Markdown image link, such as "](gold.png)".
        EXPECT_NE(report.find(std::string("](") + plot + ")"), std::string::npos) << plot << " is not shown in the report";
    }

    int unfinished = 0;
    for (const char* gate : {"19201", "19202"})
        for (const char* profile : {"new", "maxed"})
            for (const char* seed : {"1", "2"}) {
                // The directory name of one run, for example 19201-new-s1; the tool must keep this
                // pattern for the test to find its files.
                const std::string name = std::string(gate) + "-" + profile + "-s" + seed;
                SCOPED_TRACE(name);
                const fs::path dir = first / "runs" / name;
                EXPECT_EQ(host_process::readFile(dir / "input.txt"), host_process::readFile(second / "runs" / name / "input.txt"));
                const nlohmann::json fight = fightOf(host_process::readFile(dir / "game.out"));
                ASSERT_TRUE(fight.is_object());
                // Stopped by the frame cap rather than won or lost. The report must name it, as in
                // "19201 new seed 1".
                if (fight["result"] == "running") {
                    ++unfinished;
                    EXPECT_NE(report.find(std::string(gate) + " " + profile + " seed " + seed), std::string::npos)
                        << "a run still fighting at the cap is named in the summary";
                }

                // The run again from its recording and its starting profile.
                const fs::path save = scratch / "replay" / name;
                // The directory has to exist before the copy, which does not create it. Each
                // replay works on its own copy, so the start.sys kept with the run stays as it was
                // and no replay sees what another saved.
                fs::create_directories(save);
                fs::copy_file(dir / "start.sys", save / "user.sys");
                // The frame cap must equal the campaign's 2400: a fight that was cut off there
                // would otherwise go on and end with other numbers. No seed is passed, because the
                // recording carries it.
                const host_process::Result replay =
                    host_process::run({"--headless", "--frames", "2400", "--resources", OUTPOST_RESOURCES, "--save-dir", save.string(),
                                       "--gate", gate, "--input", (dir / "input.txt").string()},
                                      scratch);
                ASSERT_EQ(replay.exitCode, 0) << replay.err;
                // The whole fight object is compared, so every number in it has to come out the
                // same, not just the result.
                EXPECT_EQ(fightOf(replay.out), fight);
            }
    // Together the two bounds ask for one to seven unfinished runs, so that both the cut-off and
    // the completed kind are covered by the replays above. A change of balance that ends all
    // fights early, or none, calls for another cap.
    EXPECT_GT(unfinished, 0) << "the cap is short enough to stop some fights";
    EXPECT_LT(unfinished, 8) << "and long enough for others to end";
}

TEST_F(BalanceToolTest, TheEarnedPlayerStartsEachGateWithTheGradesAndTheGoldItsOwnFightsBeforeWon)
{
    const fs::path out = scratch / "earned";
    const host_process::Result run = balance(out, {"--gates", "19201-19203", "--seeds", "1", "--profiles", "earned", "--jobs", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The profile a gate was started with, dumped as JSON by the tool's own save command.
    auto startOf = [&](const char* gate) {
        const host_process::Result save =
            host_process::runTool({"save", "dump", (out / "runs" / (std::string(gate) + "-earned-s1") / "start.sys").string()}, scratch);
        return nlohmann::json::parse(save.out, nullptr, false);
    };
    const nlohmann::json first = startOf("19201"), second = startOf("19202");
    const nlohmann::json fight = fightOf(host_process::readFile(out / "runs" / "19201-earned-s1" / "game.out"));
    ASSERT_TRUE(fight.is_object() && first.is_object() && second.is_object());
    // The sums below are about a won fight, so the test stops here if balance changes ever make
    // this one end otherwise.
    ASSERT_EQ(fight["result"], "win");
    EXPECT_EQ(second["mGateScores"]["19201"], fight["grade"]) << "the grade it won, not a B";
    // What a profile is worth: the gold it holds plus what its upgrade levels cost. Going from
    // level l to l + 1 costs l * l * 300 + 800, so level 3 stands for 1100 + 2000 = 3100 and level
    // 1 for nothing. The formula has to match the game's prices.
    auto spent = [](const nlohmann::json& profile) {
        int gold = profile["mGold"].get<int>();
        for (int level : profile["mUpLevels"])
            for (int l = 1; l < level; ++l) gold += l * l * 300 + 800;
        return gold;
    };
    const int tookHome = fight["killGold"].get<int>() + fight["bonusGold"].get<int>() + fight["gold"].get<int>() - fight["shotGold"].get<int>();
    // Comparing worth instead of gold makes the check independent of what was bought between the
    // gates. Starting from nothing, a player who takes home 1500 and buys one first upgrade for
    // 1100 holds 400, and 400 + 1100 is still 1500.
    EXPECT_EQ(spent(second), spent(first) + tookHome) << "what 19201 paid, spent or kept";
    EXPECT_EQ(second["mEquipWeapons"][0], 10002) << "the rifle stays carried";
}

TEST_F(BalanceToolTest, AShortCampaignSumsUpItsPathsTheSameTwice)
{
    // Two policies with two seeds each give four paths through the three gates, and both runs use
    // the same arguments.
    const std::vector<std::string> campaign = {"--campaign",       "--gates", "19201-19203", "--seeds", "2", "--policies",
                                               "nothing,sensible", "--items", "1",           "--jobs",  "4"};
    const fs::path first = scratch / "first", second = scratch / "second";
    const host_process::Result run = balance(first, campaign);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(balance(second, campaign).exitCode, 0);
    const std::string report = host_process::readFile(first / "campaign.md");
    EXPECT_EQ(report, host_process::readFile(second / "campaign.md"));
    for (const char* plot : {"fights-per-gate.png", "gold-held.png", "upgrade-levels.png"}) {
        EXPECT_EQ(host_process::readFile(first / plot), host_process::readFile(second / plot)) << plot;
        EXPECT_NE(report.find(std::string("](") + plot + ")"), std::string::npos) << plot;
    }

    // The weapons compared at the chapter's last gate: the first area's three and the premium gun.
    const std::size_t weapons = report.find("## Weapons");
    ASSERT_NE(weapons, std::string::npos);
    for (const char* weapon : {"| 10002 |", "| 10003 |", "| 10004 |", "| 10016 |"})
        EXPECT_NE(report.find(weapon, weapons), std::string::npos) << weapon;
    EXPECT_NE(report.find("| 19203 | 100", weapons), std::string::npos);

    // One line a path, on standard output and in campaign.jsonl; each path's fights add up in the
    // report's tables.
    const auto lines = host_process::lines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    // The file and standard output must agree to the byte, including the order of the lines.
    EXPECT_EQ(host_process::readFile(first / "campaign.jsonl"), run.out);
    std::map<std::string, int> fightsOf;
    for (const std::string& text : lines) {
        const nlohmann::json line = nlohmann::json::parse(text);
        SCOPED_TRACE(text);
        for (const char* key : {"policy", "seed", "fights", "farming", "finished", "stalledAt"}) EXPECT_TRUE(line.contains(key)) << key;
        const int fights = line["fights"], farming = line["farming"];
        // Three gates, so a path with fewer fights would have skipped one.
        EXPECT_GE(fights, 3) << "a try at every gate at least";
        // The start of the path's row, for example "| nothing | 1 | 5 | 2 | finished" for five
        // fights of which two were farming.
        const std::string row = "| " + line["policy"].get<std::string>() + " | " + std::to_string(line["seed"].get<int>()) + " | " +
                                std::to_string(fights) + " | " + std::to_string(farming) + " | " + (line["finished"] ? "finished" : "");
        EXPECT_NE(report.find(row), std::string::npos) << row;
        // Farming fights are left out, as the gates table checked below does not count them. The
        // sum runs over both seeds of a policy.
        fightsOf[line["policy"]] += fights - farming;
        // The first fight of a path is at the first gate, hence the number 1 before the gate in
        // the file name.
        EXPECT_EQ(fs::exists(first / "campaign" / (line["policy"].get<std::string>() + "-s" + std::to_string(line["seed"].get<int>())) /
                             "fights" / ("1-19201.out")),
                  true);
    }
    // The gates table: first tries won of those that reached it, then the mean fights there.
    std::map<std::string, double> triesOf;
    // Reading stops at the next heading, which keeps rows of the same gates in later tables out of
    // the sum.
    for (const std::string& row : host_process::lines(report.substr(0, report.find("## Upgrade items")))) {
        if (row.rfind("| 1920", 0) != 0) continue;
        // Finds the bar that closes the gate's column. From there each turn of the inner loop
        // moves one column on, so the policies must be listed in the table's order.
        std::size_t at = row.find('|', 1);
        for (const char* policy : {"nothing", "sensible"}) {
            const std::size_t cell = at + 1;
            at = row.find('|', cell);
            int won = 0, reached = 0;
            double tries = 0;
            // A cell such as " 2/2, 1.5 " gives won 2, reached 2 and tries 1.5; the three items
            // read prove that the cell has this form.
            ASSERT_EQ(std::sscanf(row.c_str() + cell, " %d/%d, %lf", &won, &reached, &tries), 3) << row;
            EXPECT_EQ(reached, 2) << row;
            EXPECT_LE(won, reached);
            // Turns the mean back into a total: 1.5 fights over two paths are 3.
            triesOf[policy] += tries * reached;
        }
    }
    // The tolerance is for rounded means: 0.05 off in each of three gates, times two paths, is
    // 0.3.
    for (const char* policy : {"nothing", "sensible"}) EXPECT_NEAR(triesOf[policy], fightsOf[policy], 0.3) << policy;
}

TEST_F(BalanceToolTest, AMistakenChoiceIsRefusedWithOneLineBeforeAnyRun)
{
    // In turn: an unknown profile, a range that runs on to 19999, a range written backwards, no
    // seeds at all, and an option without its value.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--profiles", "new,veteran"}, {"--gates", "19201-19999"}, {"--gates", "19210-19201"}, {"--seeds", "0"}, {"--jobs"}}) {
        SCOPED_TRACE(args[0]);
        const host_process::Result run = balance(scratch / "out", args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("outpost-tool: balance: "), std::string::npos) << run.err;
        // All cases share one output directory, so it must stay without runs from the first case
        // to the last.
        EXPECT_FALSE(fs::exists(scratch / "out" / "runs"));
    }
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"--campaign", "--policies", "nothing,frugal"},
                                                                                      {"--campaign", "--player", "robot"},
                                                                                      {"--campaign", "--gates", "19201-19999"}}) {
        // The first argument is the same in all three cases; the second one tells them apart.
        SCOPED_TRACE(args[1]);
        const host_process::Result run = balance(scratch / "out", args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("outpost-tool: balance --campaign: "), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(scratch / "out" / "campaign"));
    }
}

}   // namespace
