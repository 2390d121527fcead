/*
 * Exercises the profile file in both directions: a profile is saved and its bytes checked, or
 * bytes built with saveFile() and words() are put on disk, read, and compared field by field.
 * Reads and writes take only a file name, so they work on the profile VqDBManager holds at that
 * moment; a test that needs a new player's values calls reset() or restart() before reading. What
 * a read finds out about the file decides what the next write does, so the damage tests read first
 * and then save. Expected values differ from a new player's (gold is 6000 in a built file, 2000 in
 * a new profile), which shows whether a field was read or kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/VqDBManager.h"
#include "profile/VqPlayerInfo.h"
#include "profile/VqSaveFile.h"
#include "engine/platform/FileUtils.h"
#include "support/SaveFileFixture.h"

namespace fs = std::filesystem;

namespace {

using SaveFileTest = SaveFileFixture;

TEST_F(SaveFileTest, AProfileSurvivesWriteAndRead)
{
    player.updateGateInfo(19201, GATE_SCORE_S);
    // Inserted out of order, 19210 before 19205, so that the byte check below shows the pairs
    // being written in ascending gate id.
    info.mGateScores[19210] = 4;
    info.mGateScores[19205] = 2;
    info.mGold = 1234;
    // Reserved bytes have to come back unchanged, and the negative date below must keep its sign.
    info.mReserved160[3] = 0x5a;
    info.mLastTime[3] = 31;
    info.mLastSignDate = -5;
    info.mNBombNum = 3;
    VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
    const std::vector<uint8_t> written = readRaw(path());
    // The fixed fields take 200 bytes, each weapon id 4 and each gate pair 8: two owned, two
    // equipped and three scores give 200 + 8 + 8 + 24 = 240.
    EXPECT_EQ(written.size(), 200u + 4 * 2 + 4 * 2 + 8 * 3);
    EXPECT_FALSE(fs::exists(path() + ".tmp")) << "the temporary file is renamed over the profile";
    // The pairs follow the equipped list and the levels, in ascending gate id.
    const std::size_t pairs = 4 + 4 + 8 + 4 + 8 + 36 + 12 + 4;
    EXPECT_EQ(std::vector<uint8_t>(written.begin() + pairs, written.begin() + pairs + 24), words({19201, 1, 19205, 2, 19210, 4}));

    // Without the reset the read would fill the profile that already holds these values, and the
    // checks would pass even if nothing was read.
    VqDBManager::reset();
    PLAYER_LOCAL_INFO& fresh = *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo();
    VqSaveFile::shareSaveFile()->readPlayerInfo("user.sys");
    EXPECT_EQ(fresh.mBuyWeapons, (std::vector<uint32_t>{10002, 10003}));
    EXPECT_EQ(fresh.mGateScores, info.mGateScores);
    EXPECT_EQ(fresh.mNextGateId, 19202u);
    EXPECT_EQ(fresh.mGold, 1234);
    EXPECT_EQ(fresh.mReserved160[3], 0x5a);
    EXPECT_EQ(fresh.mLastSignDate, -5);
    EXPECT_EQ(fresh.mNBombNum, 3);
    // Encoding the profile again also covers the fields not compared one by one, such as
    // mLastTime.
    EXPECT_EQ(VqSaveFile::encode(fresh), written);
}

TEST_F(SaveFileTest, ReadingFollowsTheFileRules)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<uint32_t> owned, equipped;
        std::map<uint32_t, uint32_t> scores;
    };
    // Ids are converted before repeats are dropped: {10001, 10002} becomes {10002, 10002} and then
    // {10002}. A count of zero or below replaces nothing, so the new player's 10002 and 10003
    // stay. The -3 stands in the owned count's place, and the equipped list after it must still be
    // read from the right offset.
    const Case cases[] = {
        {"the retired weapon reads as 10002, and once", saveFile({10001, 10002}, {10001}, {}), {10002}, {10002}, {}},
        {"empty counts keep the lists", saveFile({}, {}, {}), {10002, 10003}, {10002, 10003}, {}},
        {"a negative count keeps the list", saveFile({}, {10004}, {}, -3), {10002, 10003}, {10004}, {}},
        {"a repeated gate keeps its last grade",
         saveFile({10004}, {10004}, {{19201, 3}, {19202, 1}, {19201, 2}}),
         {10004},
         {10004},
         {{19201, 2}, {19202, 1}}},
    };
    for (const Case& c : cases) {
        // Each case needs a new player's lists; otherwise a case that keeps its list would keep
        // the one the previous case read.
        VqDBManager::reset();
        PLAYER_LOCAL_INFO& fresh = *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo();
        writeRaw(c.file);
        VqSaveFile::shareSaveFile()->readPlayerInfo("user.sys");
        EXPECT_EQ(fresh.mBuyWeapons, c.owned) << c.what;
        EXPECT_EQ(fresh.mEquipWeapons, c.equipped) << c.what;
        EXPECT_EQ(fresh.mGateScores, c.scores) << c.what;
        // These fields lie behind the variable-length lists, so a list that consumed too many or
        // too few bytes would shift them. mNBombNum is the last field of the file.
        EXPECT_EQ(fresh.mGold, 6000) << c.what;
        EXPECT_EQ(fresh.mLastTime[5], 126) << c.what;
        EXPECT_EQ(fresh.mNBombNum, 2) << c.what;
    }
}

// An earlier build let the player equip 10001 and read it back as a second 10002 at every start.
TEST_F(SaveFileTest, ListsThatNameAWeaponTwiceSettleAtTheFirstStartAndStaySo)
{
    // With 10001 read as 10002, the owned list is 10002, 10003, 10002, 10004, 10002 and settles to
    // three ids. The equipped list settles to four, among them 10005, which is not owned: reading
    // does not drop an equipped weapon for that.
    const std::vector<uint8_t> earlier = saveFile({10002, 10003, 10001, 10004, 10002}, {10001, 10002, 10002, 10003, 10004, 10005}, {});
    writeRaw(earlier);
    std::vector<uint8_t> firstSave;
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        const PLAYER_LOCAL_INFO& fresh = restart();
        EXPECT_EQ(fresh.mBuyWeapons, (std::vector<uint32_t>{10002, 10003, 10004}));
        EXPECT_EQ(fresh.mEquipWeapons, (std::vector<uint32_t>{10002, 10003, 10004, 10005}));
        EXPECT_EQ(fresh.mGold, 6000);
        VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
        // The first save sets the standard; starts 2 to 5 must reproduce it byte for byte, so
        // tidying a list that is already tidy changes nothing.
        if (start == 1) firstSave = readRaw(path());
        EXPECT_EQ(readRaw(path()), firstSave);
    }
    EXPECT_TRUE(damagedCopies().empty()) << "a list named twice is tidied, not damage";
}

TEST_F(SaveFileTest, NegativeAmountsOfAWrappedSumReadAsZero)
{
    std::vector<uint8_t> file = saveFile({10004}, {10004}, {});
    // Weapon index, owned count and id, equipped count and id take 20 bytes, the levels 36, three
    // gate and scene ids 12, the score count 4 and mDiamond 4, so gold starts at byte 76. This
    // holds only for one weapon in each list and no scores.
    const std::size_t gold = 4 + 4 + 4 + 4 + 4 + 36 + 12 + 4 + 4;
    const std::vector<uint8_t> negative = words({uint32_t(-2147483000)});
    std::copy(negative.begin(), negative.end(), file.begin() + long(gold));
    writeRaw(file);
    EXPECT_EQ(restart().mGold, 0);
    EXPECT_TRUE(logged("mGold was -2147483000"));
}

TEST_F(SaveFileTest, AMissingFileLeavesTheNewPlayerAndAnUnwritableFolderLosesNothing)
{
    VqSaveFile::shareSaveFile()->readPlayerInfo("user.sys");
    EXPECT_EQ(info.mGold, 2000);
    EXPECT_TRUE(logLines().empty()) << "a first start is not a fault";

    std::ofstream(writableDirectory() + "blocker") << "a file where a folder should be";
    // The parent of this path is a regular file, so the folder cannot be created, whatever
    // permissions the test runs with.
    engine::FileUtils::shared().setWritablePath(writableDirectory() + "blocker/profiles");
    VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
    EXPECT_TRUE(logged("cannot save"));
    EXPECT_EQ(info.mGold, 2000);
}

TEST_F(SaveFileTest, ADamagedFileKeepsWhatItHeldAndIsSetAsideBeforeTheNextSave)
{
    std::vector<uint8_t> file = saveFile({10004, 10005}, {10004}, {{19201, 1}});
    // The cut is at byte 66: mNextGateId ends at 64, leaving two of the four bytes of mMaxSceneId.
    // The whole file would give 19002 there, so the 19003 expected below is the new player's value
    // and not a half-read one.
    file.resize(4 + 4 + 8 + 4 + 4 + 36 + 6);   // ends inside mMaxSceneId
    writeRaw(file);
    VqSaveFile::shareSaveFile()->readPlayerInfo("user.sys");
    EXPECT_EQ(info.mBuyWeapons, (std::vector<uint32_t>{10004, 10005}));
    EXPECT_EQ(info.mUpLevels[8], 9);
    EXPECT_EQ(info.mNextGateId, 19205u);
    EXPECT_EQ(info.mMaxSceneId, 19003u) << "the field the data ended in keeps its value";
    EXPECT_TRUE(logged("is damaged"));

    VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
    EXPECT_EQ(damagedCopies(), std::vector<std::vector<uint8_t>>{file});
    // A full-length profile again, with two owned weapons and one equipped. The score pair lay
    // behind the cut, so it adds no 8 bytes.
    EXPECT_EQ(readRaw(path()).size(), 200u + 8 + 4);
    // The first save replaced the damaged file, so this one has nothing to set aside, and the list
    // of copies must stay at one.
    VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
    EXPECT_EQ(damagedCopies(), std::vector<std::vector<uint8_t>>{file}) << "a healthy profile never makes a copy";
}

TEST_F(SaveFileTest, ADamagedFileStaysWhereTheNextStartReadsItWhenTheSaveFails)
{
    std::vector<uint8_t> file = saveFile({10004}, {10004}, {});
    // The copy needs these 30 bytes, while a complete profile with one owned and one equipped
    // weapon needs 208. A limit of 100 bytes therefore lets the copy succeed and the save fail.
    file.resize(30);
    writeRaw(file);
    VqSaveFile::shareSaveFile()->readPlayerInfo("user.sys");
    {
        FullDisk disk(100);   // room for the copy, not for the profile
        VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
    }
    EXPECT_TRUE(logged("cannot save"));
    EXPECT_EQ(readRaw(path()), file) << "the profile is still there for the next start";
    EXPECT_EQ(damagedCopies(), std::vector<std::vector<uint8_t>>{file});
    EXPECT_EQ(temporaries(), 0u);
}

TEST_F(SaveFileTest, AWeaponListCutShortNeverLeavesThePlayerWithoutWeapons)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<uint32_t> owned, equipped;
    };
    // A list is replaced only once at least one id could be read. In {0, 2} the count promises two
    // ids but the data ends, so the defaults stay; in {0, 3, 10001} one of three is there, and it
    // becomes the whole list, converted to 10002.
    const Case cases[] = {
        {"owned list cut before its first id", words({0, 2}), {10002, 10003}, {10002, 10003}},
        {"equipped list cut before its first id", words({0, 1, 10004, 3}), {10004}, {10002, 10003}},
        {"owned list cut after one id", words({0, 3, 10001}), {10002}, {10002, 10003}},
        {"equipped list cut after two ids", words({0, 1, 10004, 4, 10004, 10006}), {10004}, {10004, 10006}},
    };
    for (const Case& c : cases) {
        VqDBManager::reset();
        PLAYER_LOCAL_INFO& fresh = *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo();
        writeRaw(c.file);
        VqSaveFile::shareSaveFile()->readPlayerInfo("user.sys");
        EXPECT_EQ(fresh.mBuyWeapons, c.owned) << c.what;
        EXPECT_EQ(fresh.mEquipWeapons, c.equipped) << c.what;
        EXPECT_TRUE(logged("is damaged")) << c.what;
    }
}

TEST_F(SaveFileTest, HugeCountsInADamagedFileStopAtTheEndOfTheData)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    };
    // In the first two cases the count is far beyond the ids that follow, so reading must be
    // bounded by the remaining bytes and not by the count. The last two files are too short to
    // hold even one word.
    const Case cases[] = {
        {"huge owned count", words({0, 0x7fffffff, 10004, 10005})},
        {"huge equipped count", words({0, 1, 10004, 0x7ffffff0, 10006})},
        {"huge score count",
         [] {
             std::vector<uint8_t> f = saveFile({10004}, {10004}, {});
             f.resize(4 * 4 + 36 + 12);
             auto more = words({0x7fffffff, 19201, 1});
             f.insert(f.end(), more.begin(), more.end());
             return f;
         }()},
        {"empty file", {}},
        {"three bytes", {1, 2, 3}},
    };
    for (const Case& c : cases) {
        VqDBManager::reset();
        PLAYER_LOCAL_INFO& fresh = *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo();
        writeRaw(c.file);
        VqSaveFile::shareSaveFile()->readPlayerInfo("user.sys");
        // A loose bound is enough: the first case gives two owned ids plus the two default
        // equipped ones. Gold still at 2000 shows that no stray bytes were taken for later fields.
        EXPECT_LE(fresh.mBuyWeapons.size() + fresh.mEquipWeapons.size() + fresh.mGateScores.size(), 8u) << c.what;
        EXPECT_EQ(fresh.mGold, 2000) << c.what;
    }
}

// Every field of a file laid out by hand, word by word, lands in its own profile field.
TEST_F(SaveFileTest, AFileWrittenByHandReadsFieldForField)
{
    // The gates are given in descending order, and 19203 must still keep grade 4 and 19201 grade
    // 1.
    writeRaw(saveFile({10004, 10009}, {10009}, {{19203, 4}, {19201, 1}}));
    VqSaveFile::shareSaveFile()->readPlayerInfo("user.sys");
    EXPECT_EQ(info.mCurWeaponIdx, 7);
    EXPECT_EQ(info.mBuyWeapons, (std::vector<uint32_t>{10004, 10009}));
    EXPECT_EQ(info.mEquipWeapons, (std::vector<uint32_t>{10009}));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(info.mUpLevels[i], i + 1) << "item " << i + 1;
    EXPECT_EQ(info.mNextGateId, 19205u);
    EXPECT_EQ(info.mMaxSceneId, 19002u);
    EXPECT_EQ(info.mMaxCopyId, 19105u);
    EXPECT_EQ(info.mGateScores, (std::map<uint32_t, uint32_t>{{19201, 1}, {19203, 4}}));
    EXPECT_EQ(info.mDiamond, 55);
    EXPECT_EQ(info.mGold, 6000);
    for (uint8_t byte : info.mReserved160) EXPECT_EQ(byte, 0xab);
    const int32_t lastTime[10] = {1, 2, 3, 31, 11, 126, 4, 364, 0, 3600};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(info.mLastTime[i], lastTime[i]) << "date word " << i;
    EXPECT_EQ(info.mKillOneNum, 10);
    EXPECT_EQ(info.mKillTwoNum, 20);
    EXPECT_EQ(info.mMissionOnePrize, 1);
    EXPECT_EQ(info.mMissionTwoPrize, 0);
    EXPECT_EQ(info.mSignDayIdx, 3);
    EXPECT_EQ(info.mIsSigned, 1);
    EXPECT_EQ(info.mStep, 4);
    EXPECT_EQ(info.mSkillStep, 1);
    // Compared as unsigned because the field is signed and these bits read as a negative number;
    // all 32 must survive.
    EXPECT_EQ(uint32_t(info.mLastSignDate), 0xdeadbeefu);
    EXPECT_EQ(info.mNBombNum, 2);
    EXPECT_TRUE(logLines().empty()) << "a whole file is not damaged";
}

}   // namespace
