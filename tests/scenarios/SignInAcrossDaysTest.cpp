// The daily sign-in played as a player would over many days: each day a new run of the built
// game on that date opens the sign-in dialog from the home screen, takes the prize and quits.
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/HostProcess.h"
#include "support/ProfileFiles.h"

namespace {

using json = nlohmann::json;

class SignInAcrossDaysTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }

    // One run on `date`: the sign button of the home screen, then the dialog's prize button.
    json takePrizeOn(const std::string& date)
    {
        std::ofstream(scratch / "input.txt") << "10 down 110 300\n12 up 110 300\n40 down 400 115\n42 up 400 115\n";
        const auto run = host_process::run({"--headless", "--frames", "60", "--input", (scratch / "input.txt").string(), "--save-dir",
                                            (scratch / "save").string(), "--date", date, "--mute"},
                                           scratch);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return savedProfile();
    }

    json savedProfile() const
    {
        const auto dump = host_process::runTool({"save", "dump", (scratch / "save" / "user.sys").string()}, scratch);
        EXPECT_EQ(dump.exitCode, 0) << dump.err;
        return json::parse(dump.out, nullptr, false);
    }

    std::filesystem::path scratch;
};

TEST_F(SignInAcrossDaysTest, EveryDayPaysItsDayOfTheCycleOnce)
{
    struct Day {
        const char* date;
        int index;         // the day of the cycle, counted from 0
        int gold, bombs;   // what the prize paid that run
    };
    const Day days[] = {
        {"2026-12-28", 0, 500, 0}, {"2026-12-28T22:00:00", 0, 0, 0},   // the same day again: nothing more
        {"2026-12-29", 1, 600, 0},                                     // a restart the next day pays the next day
        {"2026-12-30", 2, 700, 0}, {"2026-12-31", 3, 800, 0},        {"2027-01-01", 4, 1000, 0},   // over the end of the year
        {"2027-01-02", 5, 0, 1},   {"2027-01-03", 6, 0, 3},          {"2027-01-04", 0, 500, 0},    // after the seventh day, the first again
        {"2027-01-06", 0, 500, 0},                                                                 // a day missed starts the cycle again
        {"2027-01-07", 1, 600, 0},
    };
    int gold = 2000, bombs = 0;
    for (const Day& day : days) {
        SCOPED_TRACE(day.date);
        const json profile = takePrizeOn(day.date);
        ASSERT_TRUE(profile.is_object());
        EXPECT_EQ(profile["mSignDayIdx"], day.index);
        EXPECT_EQ(profile["mIsSigned"], 1);
        EXPECT_EQ(profile["mGold"].get<int>() - gold, day.gold);
        EXPECT_EQ(profile["mNBombNum"].get<int>() - bombs, day.bombs);
        gold = profile["mGold"], bombs = profile["mNBombNum"];
    }
}

TEST_F(SignInAcrossDaysTest, APrizeOnARichProfileStaysAtTheLargestAmountAcrossAStart)
{
    writeNewPlayerProfile(scratch / "save" / "user.sys", [](PLAYER_LOCAL_INFO& rich) { rich.mGold = 2147483600; });

    const int most = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(takePrizeOn("2026-05-01")["mGold"], most);
    EXPECT_EQ(takePrizeOn("2026-05-02")["mGold"], most) << "read back and paid again, still the largest amount";
}

}   // namespace
