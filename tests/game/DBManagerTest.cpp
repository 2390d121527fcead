/*
 * Checks how the registry behind VqDBManager loads, corrects, looks up and reports on its tables.
 * For every test the fixture compiles table files into a temporary root, collects log lines and
 * assertion records in vectors, points the file search there and resets the registry. Loading
 * happens at the first sharedDBManager call, so a test that wants damaged files must change them
 * before that call or reset the registry afterwards. Results are judged from typed rows, raw
 * record bytes, log lines and assertion records together, and no test uses a registry pointer once
 * it has reset the registry.
 */
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/VqDBManager.h"
#include "content/ContentSteps.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // The stream buffer iterators skip no whitespace and stop at no zero byte, which a binary
    // table needs. A file that cannot be opened gives an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

int32_t idOf(const void* record)
{
    int32_t id;
    // Copying the bytes avoids a cast that could break alignment or aliasing rules. It relies on
    // every record type starting with its four-byte id, and the pointer must not be null.
    std::memcpy(&id, record, 4);
    return id;
}

// A resource root holding the small tables of tests/fixtures/data/tables, compiled fresh for each
// test so that a test may damage its files; log lines and assertion messages are captured.
class DBManagerTest : public ::testing::Test {
protected:
    DBManagerTest()
    {
        // mkdtemp replaces the trailing X characters in place, so it needs a writable string, and
        // pattern then holds the name of the new directory. When it returns null the fixed name is
        // used instead.
        std::string pattern = (fs::temp_directory_path() / "outpost-db-XXXXXX").string();
        m_root = mkdtemp(pattern.data()) ? pattern : (fs::temp_directory_path() / "outpost-db").string();
        // The tables are built before the sink and hook are installed, so nothing logged by the
        // build enters the exact counts that tests make. EXPECT is used because a fatal assertion
        // returns from its function, which a constructor does not allow.
        EXPECT_TRUE(buildTables(ContentPaths{OUTPOST_FIXTURES "/data", m_root}));
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        engine::setAssertionHook([this](const engine::AssertionRecord& record) { assertions.push_back(record); });
        engine::FileUtils::reset();
        engine::FileUtils::shared().setSearchPaths({m_root.string()});
        // The registry is only reset here, not loaded, which leaves each test free to change files
        // before its first sharedDBManager call.
        VqDBManager::reset();
    }

    ~DBManagerTest() override
    {
        // The registry goes and the pool drains while the sink and hook are still in place. Both
        // lambdas capture this, so they must be removed before the vectors they write to are
        // destroyed.
        VqDBManager::reset();
        engine::AutoreleasePool::shared().drain();
        engine::FileUtils::reset();
        engine::setAssertionHook({});
        engine::setLogSink({});
        std::error_code error;
        // The overload with an error code does not throw on a failed removal, which matters inside
        // a destructor.
        fs::remove_all(m_root, error);
    }

    // The stem "weapon" becomes data/weapon_binary under the temporary root.
    fs::path dataFile(const char* stem) const { return m_root / ("data/" + std::string(stem) + "_binary"); }
    void writeFile(const char* stem, const std::vector<uint8_t>& bytes) const
    {
        // Truncation makes the given bytes the whole content. An empty vector therefore leaves a
        // file of length zero, which is a different case from a missing file.
        std::ofstream out(dataFile(stem), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    bool logged(const std::string& fragment) const
    {
        for (const std::string& line : logLines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    // Gives the messages in the order they were raised, so comparing the whole list also catches
    // an extra or repeated one.
    std::vector<std::string> assertionMessages() const
    {
        std::vector<std::string> messages;
        for (const auto& record : assertions) messages.push_back(record.message);
        return messages;
    }

    // Both vectors grow through the whole test, loading included. A test that counts what one step
    // reports has to clear them just before that step.
    std::vector<std::string> logLines;
    std::vector<engine::AssertionRecord> assertions;

private:
    fs::path m_root;
};

TEST_F(DBManagerTest, LoadsEveryTableByteForByteInFileOrder)
{
    VqDBManager* db = VqDBManager::sharedDBManager();
    for (const VqTableInfo& table : kVqTables) {
        SCOPED_TRACE(table.stem);
        const std::vector<uint8_t> file = readBytes(dataFile(table.stem));
        const std::vector<const uint8_t*> records = db->getLocalRecordBytes(table.stem);
        ASSERT_FALSE(records.empty());
        // Besides proving that no bytes are left over, this equality keeps the comparison below
        // from reading past the end of the file buffer.
        ASSERT_EQ(records.size() * table.recordSize, file.size());
        for (std::size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(0, std::memcmp(records[i], file.data() + i * table.recordSize, table.recordSize)) << "record " << i;
    }
    EXPECT_TRUE(assertions.empty());
    // The fixture's weapons hold numbers no fight can play with: one line for their table.
    ASSERT_EQ(logLines.size(), 1u);
    // The three are the stored 0, 4294967295 and -5, which the next test lists field by field.
    EXPECT_NE(logLines[0].find("data/weapon_binary: 3 numbers outside"), std::string::npos) << logLines[0];
}

// Counts that make objects, divisors and amounts: what the game reads where the file stores a
// number it cannot play with, and what it says about it.
TEST_F(DBManagerTest, NumbersOutsideTheirRangesAreReadAsTheNearerEnd)
{
    std::vector<uint8_t> file = readBytes(dataFile("weapon"));
    // Ordered comparisons with NaN are false, so a plain "below the minimum or above the maximum"
    // check would let it through. The value 1e30 covers the upper end.
    const float notANumber = std::numeric_limits<float>::quiet_NaN(), huge = 1e30f;
    // A field lies at record index times record size plus its offset in the struct. Records 0 and
    // 2 are patched, while record 1 keeps its own interval as the case within range.
    std::memcpy(&file[0 * sizeof(WEAPON_LOCAL_INFO) + offsetof(WEAPON_LOCAL_INFO, mFireInterval)], &notANumber, 4);
    std::memcpy(&file[2 * sizeof(WEAPON_LOCAL_INFO) + offsetof(WEAPON_LOCAL_INFO, mFireInterval)], &huge, 4);
    writeFile("weapon", file);
    VqDBManager::reset();
    VqDBManager* db = VqDBManager::sharedDBManager();
    const auto& weapons = db->getLocalWeaponArray();
    ASSERT_EQ(weapons.size(), 3u);

    const WEAPON_LOCAL_INFO& first = *weapons[0]->getLocalInfo();
    const WEAPON_LOCAL_INFO& second = *weapons[1]->getLocalInfo();
    const WEAPON_LOCAL_INFO& third = *weapons[2]->getLocalInfo();
    EXPECT_EQ(first.mBulletNum, 1);                // stored 0: a shot makes at least one bullet
    EXPECT_FLOAT_EQ(first.mFireInterval, 0.1f);    // NaN reads as the lower end
    EXPECT_EQ(second.mBulletSpace, 100u);          // stored 4294967295
    EXPECT_EQ(second.mAttack, 0);                  // stored -5
    EXPECT_FLOAT_EQ(second.mFireInterval, 0.1f);   // within range: as stored
    EXPECT_FLOAT_EQ(third.mFireInterval, 10.0f);
    EXPECT_EQ(third.mAttack, 99);
    EXPECT_EQ(third.mQuality, 7);   // not a limited field

    // Faults come in file order of the records. The last line belongs to the third record, which
    // carries the same id 10001 as the first, so the id alone does not tell the two apart.
    const std::vector<std::string> expected = {
        "weapon 10001: mBulletNum 0 is outside 1 to 10; read as 1",
        "weapon 10001: mFireInterval nan is outside 0.1 to 10; read as 0.1",
        "weapon 10002: mBulletSpace 4294967295 is outside 0 to 100; read as 100",
        "weapon 10002: mAttack -5 is outside 0 to 100000; read as 0",
        "weapon 10001: mFireInterval 1e+30 is outside 0.1 to 10; read as 10",
    };
    EXPECT_EQ(db->getLimitFaults(), expected);
    // The stored bytes stay as the file has them, for the dump and the validator.
    EXPECT_EQ(0, std::memcmp(db->getLocalRecordBytes("weapon")[1], &file[sizeof(WEAPON_LOCAL_INFO)], sizeof(WEAPON_LOCAL_INFO)));

    // A table loaded again reports what that load found, not both loads.
    db->initLocalWeaponInfo();
    EXPECT_EQ(db->getLimitFaults(), expected);
}

TEST_F(DBManagerTest, LaterDuplicateIdWinsTheLookupWhileTheArrayKeepsBoth)
{
    VqDBManager* db = VqDBManager::sharedDBManager();
    const auto& weapons = db->getLocalWeaponArray();
    ASSERT_EQ(weapons.size(), 3u);
    EXPECT_EQ(weapons[0]->getLocalInfo()->mId, 10001);
    EXPECT_EQ(weapons[1]->getLocalInfo()->mId, 10002);
    EXPECT_EQ(weapons[2]->getLocalInfo()->mId, 10001);
    EXPECT_EQ(weapons[0]->getLocalInfo()->mAttack, 8);

    // Rows 0 and 2 both have id 10001, with attacks 8 and 99. The lookup must give row 2, and
    // comparing pointers shows that array and lookup share one object.
    VqLocalWeaponInfo* found = db->getLocalWeaponInfoById(10001);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, weapons[2].get());
    EXPECT_EQ(found->getLocalInfo()->mAttack, 99);
}

TEST_F(DBManagerTest, BytesAfterTheLastWholeRecordAreIgnored)
{
    std::vector<uint8_t> file = readBytes(dataFile("weapon"));
    // Each tail is shorter than one weapon record, so the count has to stay at three.
    for (std::size_t tail : {1u, 100u, 223u}) {
        SCOPED_TRACE(tail);
        // Each pass starts from the original bytes. Growing the same vector would add the tails up
        // to 1, 101 and 324 bytes instead of testing 1, 100 and 223.
        std::vector<uint8_t> withTail = file;
        withTail.resize(file.size() + tail, 0x5a);
        writeFile("weapon", withTail);
        VqDBManager::reset();
        VqDBManager* db = VqDBManager::sharedDBManager();
        ASSERT_EQ(db->getLocalWeaponArray().size(), 3u);
        EXPECT_EQ(db->getLocalWeaponArray()[2]->getLocalInfo()->mQuality, 7);
        EXPECT_TRUE(assertions.empty());
    }
}

TEST_F(DBManagerTest, MissingFileLeavesItsTableEmptyAndLoadingGoesOn)
{
    // The file is removed before the registry is first asked for, so no reset is needed for the
    // load to miss it.
    fs::remove(dataFile("buff"));
    VqDBManager* db = VqDBManager::sharedDBManager();

    EXPECT_TRUE(logged("err: fopen path0:")) << "no fopen line";
    EXPECT_TRUE(logged("data/buff_binary"));
    ASSERT_EQ(assertions.size(), 1u);
    EXPECT_EQ(assertions[0].message, "ERROR: Loading initLocalBuffInfo info....");
    EXPECT_EQ(assertions[0].operation, "initLocalBuffInfo");
    EXPECT_EQ(assertions[0].source, "Classes/data/VqDBManager");

    EXPECT_TRUE(db->getLocalBuffArray().empty());
    // Drops the complaint made by the load, so that the lookup in the empty table is judged by its
    // own message.
    assertions.clear();
    EXPECT_EQ(db->getLocalBuffInfoById(18101), nullptr);
    EXPECT_EQ(assertionMessages(), std::vector<std::string>{"ERROR: Buff not found..."});
    // the tables after it still load
    EXPECT_NE(db->getLocalSceneInfoById(19003), nullptr);
    EXPECT_NE(db->getLocalPropByPropId(17001), nullptr);
}

TEST_F(DBManagerTest, FileWithoutAWholeRecordGivesAnEmptyTable)
{
    // All three lengths fall short of one shop record, and length 0 is a file that exists but is
    // empty.
    for (std::size_t length : {0u, 1u, 43u}) {
        SCOPED_TRACE(length);
        writeFile("shop", std::vector<uint8_t>(length, 1));
        VqDBManager::reset();
        // Without clearing both vectors, the message from the pass before would still be in the
        // list and the comparison with a single message would fail.
        assertions.clear();
        logLines.clear();
        VqDBManager* db = VqDBManager::sharedDBManager();
        EXPECT_TRUE(db->getLocalShopArray().empty());
        EXPECT_EQ(assertionMessages(), std::vector<std::string>{"ERROR: Loading initLocalShopInfo info...."});
        EXPECT_FALSE(logged("err: fopen")) << "the file exists; only its records are missing";
    }
}

TEST_F(DBManagerTest, TablesLoadInTheirFixedOrderThenTheProfile)
{
    // With no search path and no files, every table fails to load. Each failure raises an
    // assertion that names its loading step, so the recorded operations spell out the load order.
    engine::FileUtils::shared().setSearchPaths({});
    for (const VqTableInfo& table : kVqTables) fs::remove(dataFile(table.stem));
    VqDBManager* db = VqDBManager::sharedDBManager();

    std::vector<std::string> steps;
    for (const auto& record : assertions) steps.push_back(record.operation);
    const std::vector<std::string> expected = {"initLocalWeaponInfo", "initLocalBulletInfo", "initLocalMonsterInfo", "initLocalSkillInfo",
                                               "initLocalCopyInfo",   "initLocalGateInfo",   "initLocalWaveInfo",    "initLocalBuffInfo",
                                               "initLocalSceneInfo",  "initLocalEffInfo",    "initLocalShopInfo",    "initLocalSoundInfo",
                                               "initLocalPropInfo"};
    // Comparing whole lists checks the order and also that each of the thirteen steps reports
    // exactly once.
    EXPECT_EQ(steps, expected);
    EXPECT_NE(db->getPlayerInfo(), nullptr) << "the profile is made whatever the tables held";
}

// One row per table. The test also asks for presentId + 1 and expects nothing, so a new row needs
// an id whose successor is absent from the fixture.
struct LookupCase {
    const char* table;
    int presentId;
    const char* notFoundMessage;
    const char* operation;
    std::function<const void*(VqDBManager&, int)> lookup;   // the record, or null
};

// Turns the differing info types into one plain pointer, so all lookups fit the same function
// type. A null info stays null instead of being dereferenced.
template <class Info>
const void* recordOf(Info* info)
{
    return info ? info->getLocalInfo() : nullptr;
}

TEST_F(DBManagerTest, EveryLookupFindsItsIdsAndNamesTheTableWhenAnIdIsAbsent)
{
    // The weapon row uses 10002 because the id after 10001 exists, which would break the check on
    // the next id along.
    const std::vector<LookupCase> cases = {
        {"weapon", 10002, "ERROR: Weapon not found...", "getLocalWeaponInfoById",
         [](VqDBManager& db, int id) { return recordOf(db.getLocalWeaponInfoById(id)); }},
        {"bullet", 10101, "ERROR: Bullet not found...", "getLocalBulletInfoById",
         [](VqDBManager& db, int id) { return recordOf(db.getLocalBulletInfoById(id)); }},
        {"monster", 12017, "ERROR: Monster not found...", "getLocalMonsterInfoById",
         [](VqDBManager& db, int id) { return recordOf(db.getLocalMonsterInfoById(id)); }},
        {"skill", 13001, "ERROR: Skill not found...", "getLocalSkillInfoById",
         [](VqDBManager& db, int id) { return recordOf(db.getLocalSkillInfoById(id)); }},
        {"copy", 19103, "ERROR: Copy not found...", "getLocalCopyInfoById",
         [](VqDBManager& db, int id) { return recordOf(db.getLocalCopyInfoById(id)); }},
        {"gate", 19204, "ERROR: Gate not found...", "getLocalGateInfoById",
         [](VqDBManager& db, int id) { return recordOf(db.getLocalGateInfoById(id)); }},
        {"wave", 1920101, "ERROR: Wave not found...", "getLocalWaveInfoById",
         [](VqDBManager& db, int id) { return recordOf(db.getLocalWaveInfoById(id)); }},
        {"buff", 18102, "ERROR: Buff not found...", "getLocalBuffInfoById",
         [](VqDBManager& db, int id) { return recordOf(db.getLocalBuffInfoById(id)); }},
        {"scene", 19005, "ERROR: Scene not found...", "getLocalSceneInfoById",
         [](VqDBManager& db, int id) { return recordOf(db.getLocalSceneInfoById(id)); }},
        {"eff", 42005, "ERROR: Eff not found...", "getLocalEffInfoById",
         [](VqDBManager& db, int id) { return recordOf(db.getLocalEffInfoById(id)); }},
        {"shop", 15002, "ERROR: Shop not found...", "getLocalShopInfoById",
         [](VqDBManager& db, int id) { return recordOf(db.getLocalShopInfoById(id)); }},
        {"sound", 80014, "ERROR: Sound not found...", "getLocalSoundInfoById",
         [](VqDBManager& db, int id) { return recordOf(db.getLocalSoundInfoById(id)); }},
        {"prop", 17001, "ERROR: VqLocalProInfo not found...", "getLocalPropByPropId",
         [](VqDBManager& db, int id) { return recordOf(db.getLocalPropByPropId(static_cast<unsigned>(id))); }},
    };
    VqDBManager& db = *VqDBManager::sharedDBManager();
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.table);
        assertions.clear();
        const void* record = c.lookup(db, c.presentId);
        ASSERT_NE(record, nullptr);
        // A result that is not null could still be the wrong row, so the id is read back from the
        // record itself.
        EXPECT_EQ(idOf(record), c.presentId);
        EXPECT_TRUE(assertions.empty());

        // id 0, an id of another table and the next id along are all absent
        for (int absent : {0, c.presentId == 10101 ? 10001 : 10101, c.presentId + 1}) {
            // For the weapon row the absent ids are 0, 10101 and 10003. The bullet row owns 10101
            // and so takes the weapon id 10001 as its foreign one. Clearing for each id makes the
            // count of one belong to a single lookup.
            assertions.clear();
            EXPECT_EQ(c.lookup(db, absent), nullptr) << absent;
            ASSERT_EQ(assertions.size(), 1u) << absent;
            EXPECT_EQ(assertions[0].message, c.notFoundMessage);
            EXPECT_EQ(assertions[0].operation, c.operation);
            EXPECT_EQ(assertions[0].source, "Classes/data/VqDBManager");
        }
    }
}

TEST_F(DBManagerTest, AnAreaListsItsChaptersFromFirstToLast)
{
    struct Case {
        int area;
        std::vector<int> chapters;
        std::vector<std::string> messages;
        // Defaults to false so that ordinary rows can leave it out. A refused row expects no
        // chapters, no assertions and exactly one log line.
        bool refused = false;
    };
    // Area 19009 runs from 19101 to 19110. Of those ten ids 19101, 19102, 19103 and 19110 exist,
    // so 19104 to 19109 raise one message each.
    const std::vector<std::string> sixMissing(6, "ERROR: Copy not found...");
    const std::vector<Case> cases = {
        {19003, {19101, 19102}, {}},
        {19002, {19103}, {}},
        {19001, {}, {}},   // first chapter after the last: none
        {19004, {19103}, {"ERROR: Copy not found...", "ERROR: Copy not found..."}},
        {12345, {}, {"ERROR: Scene not found..."}},
        // ten ids for four chapters: the one past the gap is listed too
        {19009, {19101, 19102, 19103, 19110}, sixMissing},
        // a range up to the largest id is refused in one line, not walked
        {19005, {}, {}, true},
    };
    VqDBManager* db = VqDBManager::sharedDBManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        assertions.clear();
        logLines.clear();
        std::vector<int> chapters;
        for (const auto& copy : db->getCopysByMapId(c.area)) chapters.push_back(copy->getLocalInfo()->mId);
        EXPECT_EQ(chapters, c.chapters);
        EXPECT_EQ(assertionMessages(), c.messages);
        // Comparing with the flag works both ways: the line must appear for a refused area and
        // must be missing for the others.
        EXPECT_EQ(logged("area " + std::to_string(c.area) + " lists chapters"), c.refused);
        if (c.refused) { EXPECT_EQ(logLines.size(), 1u); }
    }
}

TEST_F(DBManagerTest, GatesAndChaptersLeadUpTheProgressionTree)
{
    VqDBManager* db = VqDBManager::sharedDBManager();
    VqLocalCopyInfo* copy = db->getLocalCopyByGateId(19204);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getLocalInfo()->mId, 19102);
    // Chapter 19103 is also listed by areas 19004 and 19009 in the test above, so this pins which
    // area is given as its parent.
    VqLocalSceneInfo* scene = db->getLocalSceneByCopyId(19103);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getLocalInfo()->mId, 19002);
    EXPECT_TRUE(assertions.empty());

    // Both calls start from an id that does not exist. The message names the missing child, gate
    // or chapter, and no second message follows about the parent.
    EXPECT_EQ(db->getLocalCopyByGateId(19202), nullptr);
    EXPECT_EQ(db->getLocalSceneByCopyId(19104), nullptr);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(assertionMessages(), (std::vector<std::string>{"ERROR: Gate not found...", "ERROR: Copy not found..."}));
}

TEST_F(DBManagerTest, TheRegistryLoadsOnceUntilReset)
{
    VqDBManager* first = VqDBManager::sharedDBManager();
    // With the files gone, a second load could not pass unnoticed: it would log failed opens and
    // lose the three weapons.
    for (const VqTableInfo& table : kVqTables) fs::remove(dataFile(table.stem));
    // The first load has already logged its line about the weapon table, so the log must be
    // emptied before silence can be checked.
    logLines.clear();

    EXPECT_EQ(VqDBManager::sharedDBManager(), first);
    EXPECT_TRUE(logLines.empty()) << "a second call read the files again";
    EXPECT_EQ(first->getLocalWeaponArray().size(), 3u);

    VqDBManager::reset();
    VqDBManager* again = VqDBManager::sharedDBManager();
    EXPECT_TRUE(again->getLocalWeaponArray().empty()) << "after a reset the registry loads anew";
    // The first load raised nothing, so the total is one assertion for each table that the second
    // load could not find.
    EXPECT_EQ(assertions.size(), std::size(kVqTables));
}

TEST_F(DBManagerTest, TheProfileStartsWithANewPlayersValues)
{
    VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo();
    ASSERT_NE(profile, nullptr);
    const PLAYER_LOCAL_INFO& info = *profile->getLocalInfo();
    EXPECT_EQ(info.mGold, 2000);
    EXPECT_EQ(info.mDiamond, 20);
    EXPECT_EQ(info.mNextGateId, 19201u);
    EXPECT_EQ(info.mMaxSceneId, 19003u);
    EXPECT_EQ(info.mMaxCopyId, 19101u);
    // Weapon 10003 is absent from the fixture's weapon table, yet the profile lists it: the
    // starting values do not depend on which weapons were loaded.
    EXPECT_EQ(info.mBuyWeapons, (std::vector<uint32_t>{10002, 10003}));
    EXPECT_EQ(info.mEquipWeapons, (std::vector<uint32_t>{10002, 10003}));
    EXPECT_TRUE(info.mFightWeapons.empty());
    for (int level : info.mUpLevels) EXPECT_EQ(level, 1);
    EXPECT_EQ(info.mTotalHp, 100);
    EXPECT_EQ(info.mStep, -1);
    EXPECT_TRUE(info.mGateScores.empty());
}

}   // namespace
