// The game killed at any moment while it saves: the profile on the disk is always a whole one,
// never older than the last save that finished, and the next start tidies what the kill left.
#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <vector>

#include "profile/VqSaveFile.h"
#include "support/SaveFileFixture.h"

namespace {

using SaveKillLoopTest = SaveFileFixture;

// A run of the game that starts as the game does (reading the profile it finds) and then saves
// over and over: each save one more gold and one weapon more or less, so lengths differ too.
// After its first save it tells `ready`.
[[noreturn]] void saveUntilKilled(int ready)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    VqSaveFile::reset();
    VqPlayerInfo& player = *VqDBManager::sharedDBManager()->getPlayerInfo();
    VqSaveFile::shareSaveFile()->readPlayerInfo("user.sys");
    for (int save = 0; save < 100000; ++save) {
        player.addGold(1);
        if (player.isEquipWeaponById(10004))
            player.unLoadWeapon(10004);
        else
            player.equipWeapon(10004);
        VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
        if (save == 0 && write(ready, "!", 1) != 1) _exit(1);
    }
    _exit(0);
}

TEST_F(SaveKillLoopTest, AKillAtAnyMomentLeavesAWholeProfile)
{
    VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
    std::mt19937 random(20260301);
    std::uniform_int_distribution<int> moment(0, 2000);   // microseconds after the first save
    int lastGold = info.mGold;
    for (int round = 0; round < 300; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) saveUntilKilled(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]), close(ready[1]);
        usleep(useconds_t(moment(random)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(started) << "round " << round << ": the game never saved";

        const std::vector<uint8_t> bytes = readRaw(path());
        engine::Ptr<VqPlayerInfo> saved = VqPlayerInfo::create();
        ASSERT_TRUE(VqSaveFile::decode(bytes, *saved->getLocalInfo())) << "round " << round << ": " << bytes.size() << " bytes";
        const PLAYER_LOCAL_INFO& profile = *saved->getLocalInfo();
        ASSERT_GE(profile.mGold, lastGold) << "round " << round << ": a finished save was lost";
        ASSERT_LE(profile.mEquipWeapons.size(), 3u);
        lastGold = profile.mGold;
    }
    EXPECT_GT(lastGold, info.mGold + 300) << "the runs got to save between the kills";
    EXPECT_TRUE(damagedCopies().empty()) << "no kill left a damaged profile";
    restart();
    EXPECT_EQ(temporaries(), 0u) << "a start removes the temporary files the kills left";
}

}   // namespace
