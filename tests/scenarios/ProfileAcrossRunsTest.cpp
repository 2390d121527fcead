// The profile across runs of the built game: what a player chose survives quitting, an old
// profile's weapon lists stay put over restarts, and only the save directory holds the profile.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/HostProcess.h"
#include "support/ProfileFiles.h"

namespace fs = std::filesystem;

namespace {

using json = nlohmann::json;

using host_process::Tap;

// Home -> world map -> the first area -> the middle chapter -> its first gate: the pre-game scene
// on its weapon tab.
const std::vector<Tap> kToFirstGate = {{20, 400, 230}, {110, 170, 140}, {140, 400, 240}, {170, 170, 240}};
constexpr Tap kWeaponGuide = {200, 500, 300};     // a new profile's weapon guide goes at a touch
constexpr Tap kThirdRowButton = {220, 400, 99};   // 10004: equip, or unequip once equipped
constexpr Tap kUpgradeTab = {240, 110, 280};
constexpr Tap kUpgradeGuide = {260, 500, 300};

class ProfileAcrossRunsTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = host_process::scratchDirectory(); }

    // One run that taps these points and then simply ends, as a player who quits.
    void play(const std::vector<Tap>& taps, int frames, const std::vector<std::string>& more = {})
    {
        host_process::writeTaps(scratch / "input.txt", taps);
        std::vector<std::string> args = host_process::replayArgs(scratch, frames, scratch / "input.txt");
        args.push_back("--mute");
        args.insert(args.end(), more.begin(), more.end());
        const auto run = host_process::run(args, scratch);
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }

    json savedProfile(const fs::path& file) const
    {
        const auto dump = host_process::runTool({"save", "dump", file.string()}, scratch);
        EXPECT_EQ(dump.exitCode, 0) << dump.err;
        return json::parse(dump.out, nullptr, false);
    }
    json savedProfile() const { return savedProfile(scratch / "save" / "user.sys"); }

    fs::path scratch;
};

TEST_F(ProfileAcrossRunsTest, EquipUnequipAndGuideStepsSurviveAQuit)
{
    std::vector<Tap> taps = kToFirstGate;
    taps.insert(taps.end(), {kWeaponGuide, kThirdRowButton, kUpgradeTab, kUpgradeGuide});
    const std::string tree = (scratch / "weapons.json").string();
    play(taps, 280, {"--dump-tree", tree + "@215"});
    json profile = savedProfile();
    EXPECT_EQ(profile["mStep"], 0) << "the weapon guide was closed";
    EXPECT_EQ(profile["mSkillStep"], 1) << "the upgrade guide was closed";
    EXPECT_EQ(profile["mEquipWeapons"], json({10002, 10003, 10004}));
    EXPECT_EQ(host_process::readFile(tree).find("res/weapon/10001/"), std::string::npos) << "the retired weapon is not offered";

    std::vector<Tap> again = kToFirstGate;
    again.push_back({200, kThirdRowButton.x, kThirdRowButton.y});   // no guide this time
    play(again, 230);
    profile = savedProfile();
    EXPECT_EQ(profile["mEquipWeapons"], json({10002, 10003}));
    EXPECT_EQ(profile["mStep"], 0);
}

TEST_F(ProfileAcrossRunsTest, AProfileThatEquippedTheRetiredWeaponKeepsItsListsOverRestarts)
{
    writeNewPlayerProfile(scratch / "save" / "user.sys", [](PLAYER_LOCAL_INFO& earlier) {
        earlier.mBuyWeapons = {10002, 10003, 10001, 10004};
        earlier.mEquipWeapons = {10001, 10002, 10003, 10004};
    });
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        play({}, 5);
        const json profile = savedProfile();
        EXPECT_EQ(profile["mBuyWeapons"], json({10002, 10003, 10004}));
        EXPECT_EQ(profile["mEquipWeapons"], json({10002, 10003, 10004}));
    }
}

TEST_F(ProfileAcrossRunsTest, ARelativeSaveDirectoryReadsNoProfileOfTheResources)
{
    // Resources of our own: the built ones, plus a profile where a relative save path would meet it.
    const fs::path resources = scratch / "resources";
    fs::create_directories(resources / "save");
    for (const auto& entry : fs::directory_iterator(OUTPOST_BINARY_DIR "/Resources"))
        fs::create_symlink(entry.path(), resources / entry.path().filename());
    writeNewPlayerProfile(resources / "save" / "user.sys", [](PLAYER_LOCAL_INFO& stranger) { stranger.mGold = 777777; });
    const std::string strangerBytes = host_process::readFile(resources / "save" / "user.sys");
    writeNewPlayerProfile(scratch / "save" / "user.sys", [](PLAYER_LOCAL_INFO& player) { player.mGold = 1234; });

    const auto run =
        host_process::run({"--headless", "--frames", "5", "--resources", "resources", "--save-dir", "save"}, scratch,
                          "cd " + host_process::shellQuoted(scratch.string()) + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(savedProfile()["mGold"], 1234) << "the player's own profile was read and saved";
    EXPECT_EQ(host_process::readFile(resources / "save" / "user.sys"), strangerBytes);
}

}   // namespace
