// Damaged profiles and failing disks: every field that can still be read is kept, every damaged
// file keeps a copy of its own, and a save that cannot finish leaves the old file as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "profile/VqSaveFile.h"
#include "engine/platform/DiskCalls.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/LocalClock.h"
#include "support/SaveFileFixture.h"

namespace fs = std::filesystem;

namespace {

class SaveFileFaultsTest : public SaveFileFixture {
protected:
    ~SaveFileFaultsTest() override
    {
        engine::LocalClock::reset();
        engine::FileUtils::shared().setPersistHook(nullptr);
        engine::DiskCalls::restore();
    }

    // A profile with all three lists filled: three owned weapons, two equipped, three won gates.
    const std::vector<uint8_t> sound = saveFile({10004, 10005, 10009}, {10004, 10009}, {{19201, 1}, {19202, 3}, {19210, 2}});

    // What the game makes of a file: the profile it reads, as the bytes it would write back.
    static std::vector<uint8_t> readBack(const std::vector<uint8_t>& file)
    {
        engine::Ptr<VqPlayerInfo> fresh = VqPlayerInfo::create();
        VqSaveFile::decode(file, *fresh->getLocalInfo());
        return VqSaveFile::encode(*fresh->getLocalInfo());
    }

    static std::vector<uint8_t> flipped(std::vector<uint8_t> file, std::size_t byte, int bit)
    {
        file[byte] ^= uint8_t(1u << bit);
        return file;
    }

    // The damaged file is read, then saved over: the profile written and its copy kept.
    void startAndSave(const std::vector<uint8_t>& file)
    {
        writeRaw(file);
        restart();
        VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
    }
};

TEST_F(SaveFileFaultsTest, AFlippedCountBitLosesNoField)
{
    struct Case {
        const char* count;
        std::size_t offset;   // of the count's word in `sound`
    };
    const Case counts[] = {{"owned", 4}, {"equipped", 8 + 4 * 3}, {"won gates", 60 + 4 * 3 + 4 * 2}};
    for (const Case& c : counts)
        for (int bit : {0, 1, 4, 13, 22, 31}) {
            SCOPED_TRACE(std::string(c.count) + " count, bit " + std::to_string(bit));
            const std::vector<uint8_t> damaged = flipped(sound, c.offset + std::size_t(bit / 8), bit % 8);
            clearLog();
            startAndSave(damaged);
            EXPECT_EQ(readRaw(path()), readBack(sound)) << "every field, as the sound file holds it";
            EXPECT_TRUE(logged("the count of")) << "the log says which count was wrong";
            EXPECT_TRUE(logged("is damaged"));
            EXPECT_EQ(damagedCopies().back(), damaged);
            for (const std::string& name : filesStartingWith("user.sys.damaged")) fs::remove(writableDirectory() + name);
        }
}

TEST_F(SaveFileFaultsTest, AFlippedCountOfANewPlayersFileLosesNoField)
{
    engine::Ptr<VqPlayerInfo> newPlayer = VqPlayerInfo::create();
    const std::vector<uint8_t> file = VqSaveFile::encode(*newPlayer->getLocalInfo());
    for (std::size_t offset : {std::size_t(4), std::size_t(16), std::size_t(76)})
        for (int bit : {0, 5, 30}) {
            SCOPED_TRACE("offset " + std::to_string(offset) + ", bit " + std::to_string(bit));
            startAndSave(flipped(file, offset + std::size_t(bit / 8), bit % 8));
            EXPECT_EQ(readRaw(path()), file);
        }
}

TEST_F(SaveFileFaultsTest, IdsOutOfRangeAndTrailingBytesAreLeftOutAndLogged)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<uint32_t> owned;
        std::map<uint32_t, uint32_t> scores;
        const char* line;
    };
    std::vector<uint8_t> trailing = sound;
    trailing.insert(trailing.end(), {1, 2, 3, 4, 5});
    const Case cases[] = {
        {"a flipped bit in an owned id",
         flipped(sound, 8 + 4 + 2, 4),
         {10004, 10009},
         {{19201, 1}, {19202, 3}, {19210, 2}},
         "not a weapon id"},
        {"a flipped bit in a grade", flipped(sound, 84 + 8 + 4, 3), {10004, 10005, 10009}, {{19201, 1}, {19210, 2}}, "out of range"},
        {"five bytes after the last field",
         trailing,
         {10004, 10005, 10009},
         {{19201, 1}, {19202, 3}, {19210, 2}},
         "5 bytes follow the last field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeRaw(c.file);
        clearLog();
        PLAYER_LOCAL_INFO& fresh = restart();
        EXPECT_EQ(fresh.mBuyWeapons, c.owned);
        EXPECT_EQ(fresh.mEquipWeapons, (std::vector<uint32_t>{10004, 10009}));
        EXPECT_EQ(fresh.mGateScores, c.scores);
        EXPECT_EQ(fresh.mGold, 6000);
        EXPECT_EQ(fresh.mNBombNum, 2) << "the last field";
        EXPECT_TRUE(logged(c.line));
        VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
        EXPECT_EQ(damagedCopies().back(), c.file);
        for (const std::string& name : filesStartingWith("user.sys.damaged")) fs::remove(writableDirectory() + name);
    }
}

TEST_F(SaveFileFaultsTest, OnAFullDiskTheDamagedFileWaitsForItsCopy)
{
    const std::vector<uint8_t> damaged = flipped(sound, 4, 2);
    writeRaw(damaged);
    restart();
    {
        FullDisk disk(16);
        VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
        VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
    }
    EXPECT_EQ(readRaw(path()), damaged) << "not replaced while no copy exists";
    EXPECT_TRUE(damagedCopies().empty()) << "a copy that failed leaves no empty or partial file";
    EXPECT_EQ(temporaries(), 0u);
    EXPECT_TRUE(logged("stays as it is"));

    VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");   // the disk has room again
    EXPECT_EQ(damagedCopies(), std::vector<std::vector<uint8_t>>{damaged});
    EXPECT_EQ(readRaw(path()), readBack(sound));
}

TEST_F(SaveFileFaultsTest, OnAFullDiskASaveLeavesTheOldProfile)
{
    writeRaw(sound);
    PLAYER_LOCAL_INFO& fresh = restart();
    fresh.mGold = 1;
    {
        FullDisk disk(100);
        VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
    }
    EXPECT_TRUE(logged("cannot save"));
    EXPECT_EQ(readRaw(path()), sound);
    EXPECT_EQ(temporaries(), 0u);
    EXPECT_TRUE(damagedCopies().empty());
}

TEST_F(SaveFileFaultsTest, ACopyNeverTakesTheNameOfAnother)
{
    engine::LocalClock::shared().setFixed(localDate(2026, 3, 1, 8));
    const std::vector<uint8_t> earlierCopy = {9, 9, 9};
    std::ofstream(path() + ".damaged", std::ios::binary) << "\x09\x09\x09";   // an earlier build's copy
    fs::create_directories(path() + ".damaged-20260301-080000/kept");         // and something of that name

    const std::vector<uint8_t> first = flipped(sound, 4, 0);
    startAndSave(first);
    EXPECT_EQ(readRaw(path() + ".damaged-20260301-080000-2"), first);
    EXPECT_EQ(readRaw(path() + ".damaged"), earlierCopy);
    EXPECT_TRUE(fs::is_directory(path() + ".damaged-20260301-080000/kept"));

    // A second damaged file, damaged otherwise, in the same second: a copy of its own.
    const std::vector<uint8_t> second = std::vector<uint8_t>(sound.begin(), sound.begin() + 90);
    startAndSave(second);
    EXPECT_EQ(readRaw(path() + ".damaged-20260301-080000-3"), second);
    EXPECT_EQ(readRaw(path() + ".damaged-20260301-080000-2"), first);

    // The first one again (say, restored by hand): its copy exists already.
    startAndSave(first);
    EXPECT_EQ(damagedCopies().size(), 3u);
    EXPECT_EQ(readRaw(path()), readBack(sound));
}

TEST_F(SaveFileFaultsTest, LeftoversOfInterruptedSavesNeverBlockASave)
{
    writeRaw(sound);
    fs::create_directory(path() + ".tmp");   // a folder with the temporary name of earlier builds
    std::ofstream(path() + ".tmp-4242-1") << "half a profile";
    PLAYER_LOCAL_INFO& fresh = restart();
    EXPECT_EQ(temporaries(), 0u) << "a start removes what an interrupted save left";
    fresh.mGold = 777;
    VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
    EXPECT_FALSE(logged("cannot save"));
    EXPECT_EQ(restart().mGold, 777);
    EXPECT_TRUE(fs::is_directory(path() + ".tmp")) << "a folder is not the game's to remove";
}

// Where the files live only in memory (a browser page), the hook hands them to lasting storage:
// it must see each file whole and in place, and hear nothing of a save that failed.
TEST_F(SaveFileFaultsTest, LastingStorageSeesEveryFileWholeAndNoFailedSave)
{
    struct Seen {
        std::vector<uint8_t> profile;
        std::size_t copies;
    };
    std::vector<Seen> seen;
    engine::FileUtils::shared().setPersistHook([&] { seen.push_back({readRaw(path()), damagedCopies().size()}); });

    writeRaw(sound);
    restart().mGold = 5;
    VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].profile, readRaw(path())) << "the new profile, renamed into place";
    EXPECT_NE(seen[0].profile, sound);

    seen.clear();
    const std::vector<uint8_t> damaged = flipped(sound, 4, 2);
    startAndSave(damaged);
    ASSERT_EQ(seen.size(), 2u) << "the copy of the damaged file, then the profile saved over it";
    EXPECT_EQ(seen[0].profile, damaged);
    EXPECT_EQ(seen[0].copies, 1u);
    EXPECT_EQ(seen[1].profile, readBack(sound));

    seen.clear();
    restart().mGold = 9;
    {
        FullDisk disk(100);
        VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
    }
    EXPECT_TRUE(seen.empty()) << "the failed save left the old file, and nothing to hand on";
}

// A profile that is there but cannot be read is the only record of the player: the game starts
// with a new player's values, says which file it could not read, and never saves over it; once
// the fault is gone, the next start reads it.
TEST_F(SaveFileFaultsTest, AProfileThatCannotBeReadIsNeverSavedOver)
{
    struct Case {
        const char* what;
        std::function<void()> fault, mend;
        const char* reason;
    };
    const std::string file = path();
    auto failing = [file](int error) {
        return [file, error] {
            engine::DiskCalls::current().open = [file, error](const char* at, int flags, mode_t mode) {
                if (at == file) return errno = error, -1;
                return ::open(at, flags, mode);
            };
        };
    };
    std::vector<uint8_t> oversized = sound;
    oversized.resize(VqSaveFile::kMaxBytes + 1, 0);
    const Case cases[] = {
        {"no permission", failing(EACCES), [] { engine::DiskCalls::restore(); }, "Permission denied"},
        {"a disk error", [] { engine::DiskCalls::current().read = [](int, void*, size_t) -> ssize_t { return errno = EIO, -1; }; },
         [] { engine::DiskCalls::restore(); }, "Input/output error"},
        {"far too large", [&] { writeRaw(oversized); }, [&] { writeRaw(sound); }, "more than the 65536"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeRaw(sound);
        c.fault();
        clearLog();
        PLAYER_LOCAL_INFO& fresh = restart();
        EXPECT_EQ(fresh.mNextGateId, 19201u) << "a new player's values, for this run only";
        const auto& unreadable = VqSaveFile::shareSaveFile()->unreadableProfile();
        ASSERT_TRUE(unreadable.has_value());
        EXPECT_EQ(unreadable->path, path());
        EXPECT_NE(unreadable->reason.find(c.reason), std::string::npos) << unreadable->reason;
        EXPECT_TRUE(logged("the profile " + path() + " cannot be read"));
        fresh.mGold = 1;
        EXPECT_FALSE(VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys"));
        c.mend();
        EXPECT_EQ(readRaw(path()), sound) << "not saved over";
        EXPECT_EQ(temporaries(), 0u);
        EXPECT_TRUE(damagedCopies().empty());
        EXPECT_EQ(restart().mGold, 6000) << "the next start reads it";
        EXPECT_FALSE(VqSaveFile::shareSaveFile()->unreadableProfile().has_value());
    }
}

TEST_F(SaveFileFaultsTest, AFolderInThePlaceOfTheProfileIsLeftAlone)
{
    std::filesystem::create_directories(path() + "/kept");
    PLAYER_LOCAL_INFO& fresh = restart();
    EXPECT_EQ(fresh.mNextGateId, 19201u);
    EXPECT_TRUE(logged("not a regular file"));
    EXPECT_FALSE(VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys"));
    EXPECT_TRUE(std::filesystem::is_directory(path() + "/kept"));
}

// The bytes reach the disk before they replace the profile, and the rename reaches it too.
TEST_F(SaveFileFaultsTest, ASaveSyncsTheFileBeforeTheRenameAndTheFolderAfterIt)
{
    std::vector<std::string> calls;
    engine::DiskCalls& disk = engine::DiskCalls::current();
    disk.fsync = [&](int fd) {
        calls.push_back("fsync " + std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd)).filename().string());
        return ::fsync(fd);
    };
    disk.rename = [&](const char* from, const char* to) {
        calls.push_back("rename " + std::filesystem::path(from).filename().string().substr(0, 12) + " " +
                        std::filesystem::path(to).filename().string());
        return std::rename(from, to);
    };
    ASSERT_TRUE(VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys"));
    const std::string folder = std::filesystem::path(path()).parent_path().filename().string();
    const std::string temporary = "user.sys.tmp-" + std::to_string(getpid()) + "-";
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].rfind("fsync " + temporary, 0), 0u) << calls[0];
    EXPECT_EQ(calls[1], "rename user.sys.tmp user.sys");
    EXPECT_EQ(calls[2], "fsync " + folder);
}

// A save that fails keeps the last good profile, tells the player (the failure notice, once a
// failure), and the next save tries again.
TEST_F(SaveFileFaultsTest, AFailedSaveIsNoticedAndTheNextSaveTriesAgain)
{
    int notices = 0;
    VqSaveFile::setFailureNotice([&] { ++notices; });
    writeRaw(sound);
    PLAYER_LOCAL_INFO& fresh = restart();
    fresh.mGold = 1234;
    engine::DiskCalls::current().fsync = [](int) { return errno = EIO, -1; };
    EXPECT_FALSE(VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys"));
    EXPECT_EQ(readRaw(path()), sound);
    EXPECT_EQ(temporaries(), 0u);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(logged("cannot save"));

    engine::DiskCalls::restore();
    EXPECT_TRUE(VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys"));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(restart().mGold, 1234);
    VqSaveFile::setFailureNotice(nullptr);
}

}   // namespace
