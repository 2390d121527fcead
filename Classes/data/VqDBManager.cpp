/*
 * Loads the game's data tables and the player's profile on the first request, then answers lookups
 * from memory. For each table, loadTable reads the file into a block of records, keeps a copy as
 * stored, holds the numbers to their limits and makes a wrapper per record. The lookups by id go
 * through find, which logs a miss and returns null. The chapter and area lookups chain these, so a
 * missing link gives null or an empty list. Callers get plain pointers, while the registry holds
 * the references.
 */
#include "data/VqDBManager.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "data/VqRecordLimits.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

const char* kSource = "Classes/data/VqDBManager";

// The static sits inside a function, so it is built on first use and does not depend on the order
// in which other files' globals are built.
engine::Ptr<VqDBManager>& instance()
{
    static engine::Ptr<VqDBManager> registry;
    return registry;
}

}   // namespace

// Copies the file's bytes straight into the records, so Record must have exactly the file's
// layout. With 40-byte records, a file of 100 bytes gives 2 records and leaves 20 bytes unread.
// When the file cannot be read, the vector stays as it was passed in; loadTable passes an empty
// one and takes empty as failure.
template <class Record>
void readDataInfoFromBinaryFile(const std::string& fileName, std::vector<Record>& records)
{
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string path = files.fullPathForFilename(fileName);
    std::optional<std::vector<uint8_t>> data = files.getFileData(path);
    if (!data) {
        engine::log("err: fopen path0:%s", path.c_str());
        return;
    }
    const std::size_t count = data->size() / sizeof(Record);
    records.resize(count);
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (count > 0) std::memcpy(records.data(), data->data(), count * sizeof(Record));
}

VqDBManager* VqDBManager::sharedDBManager()
{
    if (!instance()) {
        auto* registry = new VqDBManager();
        instance() = registry;   // set before loading, so a lookup during loading finds this registry
        // Gives up the reference that came with new. The static pointer already holds its own, so
        // the order matters: released first, the registry would be destroyed.
        registry->release();
        registry->init();
    }
    return instance().get();
}

// Pointers from earlier lookups hold no reference, so they must be fetched again after this.
void VqDBManager::reset()
{
    instance() = nullptr;
}

// A table that fails to load is logged and left empty while the others still load, so the result
// says nothing about them. The profile comes last, once the tables can be looked up.
bool VqDBManager::init()
{
    initLocalWeaponInfo();
    initLocalBulletInfo();
    initLocalMonsterInfo();
    initLocalSkillInfo();
    initLocalCopyInfo();
    initLocalGateInfo();
    initLocalWaveInfo();
    initLocalBuffInfo();
    initLocalSceneInfo();
    initLocalEffInfo();
    initLocalShopInfo();
    initLocalSoundInfo();
    initLocalPropInfo();
    loadPlayerInfo();
    return true;
}

// The line is the caller's, so that a failure in the log can be told apart by table.
template <class Info>
void VqDBManager::loadTable(int line)
{
    using Record = typename Info::RecordType;
    const VqTableInfo& info = vqTableOf<Record>();
    Table<Info>& table = std::get<Table<Info>>(m_tables);
    // Emptied before reading, so after a failed reload lookups miss instead of returning the
    // previous load's wrappers.
    table.byId.clear();
    table.ordered.clear();

    // Wrappers are given addresses inside this block, so it must not grow or shrink once they are
    // made. A reload adds a block and leaves the earlier ones in place.
    std::vector<Record>& records = table.records.emplace_back();
    readDataInfoFromBinaryFile(vqTableFile(info), records);
    if (records.empty()) {
        engine::logAssertion(std::string("ERROR: Loading ") + info.loadStep + " info....", info.loadStep, kSource, line);
        return;
    }
    // Copied before the limits change the records; the other way round, getLocalRecordBytes would
    // return corrected numbers instead of the file's.
    table.stored = records;
    holdToLimits(info, reinterpret_cast<uint8_t*>(records.data()), records.size());
    table.ordered.reserve(records.size());
    for (const Record& record : records) {
        Info* wrapper = Info::create();
        wrapper->setLocalInfo(&record);
        table.byId[record.mId] = wrapper;   // a later record with the same id wins here
        // Records that share an id are all kept here, so this list can be longer than the
        // dictionary.
        table.ordered.emplace_back(wrapper);
    }
}

// Works on raw bytes and the table's record size, so one function serves every record type. It
// changes the records in place and notes each change in m_limitFaults.
void VqDBManager::holdToLimits(const VqTableInfo& table, uint8_t* records, std::size_t count)
{
    // A table loaded again replaces what its last load found.
    const std::string prefix = std::string(table.stem) + " ";
    // The space ending the prefix keeps a stem from matching a longer one that starts with it. The
    // faults of other tables stay.
    m_limitFaults.erase(
        std::remove_if(m_limitFaults.begin(), m_limitFaults.end(), [&](const std::string& fault) { return fault.rfind(prefix, 0) == 0; }),
        m_limitFaults.end());
    std::size_t moved = 0;
    std::string first;
    for (std::size_t i = 0; i < count; ++i) {
        uint8_t* record = records + i * table.recordSize;
        int32_t id;
        // The id is taken from the first four bytes, so every record type must begin with it. It
        // is read before the limits are applied, so the message names the record as stored.
        std::memcpy(&id, record, sizeof id);
        for (const VqLimitBreach& breach : vqHoldRecordToLimits(table, record)) {
            m_limitFaults.push_back(vqDescribeBreach(table, id, breach));
            // Only the first message is kept for the log line, while moved counts them all: three
            // faults log as 3 with the text of the first.
            if (moved++ == 0) first = m_limitFaults.back();
        }
    }
    // One line a table, however damaged the file.
    if (moved > 0)
        engine::log("VqDBManager: %s: %zu numbers outside what the game plays with were brought in (first: %s)", vqTableFile(table).c_str(),
                    moved, first.c_str());
}

// This and the loaders below each pass their own line; inside the template __LINE__ would be the
// same for every table.
void VqDBManager::initLocalWeaponInfo()
{
    loadTable<VqLocalWeaponInfo>(__LINE__);
}
void VqDBManager::initLocalBulletInfo()
{
    loadTable<VqLocalBulletInfo>(__LINE__);
}
void VqDBManager::initLocalMonsterInfo()
{
    loadTable<VqLocalMonsterInfo>(__LINE__);
}
void VqDBManager::initLocalSkillInfo()
{
    loadTable<VqLocalSkillInfo>(__LINE__);
}
void VqDBManager::initLocalCopyInfo()
{
    loadTable<VqLocalCopyInfo>(__LINE__);
}
void VqDBManager::initLocalGateInfo()
{
    loadTable<VqLocalGateInfo>(__LINE__);
}
void VqDBManager::initLocalWaveInfo()
{
    loadTable<VqLocalWaveInfo>(__LINE__);
}
void VqDBManager::initLocalBuffInfo()
{
    loadTable<VqLocalBuffInfo>(__LINE__);
}
void VqDBManager::initLocalSceneInfo()
{
    loadTable<VqLocalSceneInfo>(__LINE__);
}
void VqDBManager::initLocalEffInfo()
{
    loadTable<VqLocalEffInfo>(__LINE__);
}
void VqDBManager::initLocalShopInfo()
{
    loadTable<VqLocalShopInfo>(__LINE__);
}
void VqDBManager::initLocalSoundInfo()
{
    loadTable<VqLocalSoundInfo>(__LINE__);
}
void VqDBManager::initLocalPropInfo()
{
    loadTable<VqLocalProInfo>(__LINE__);
}

// Uses find on the map because indexing would insert an empty entry for an unknown id. The pointer
// returned is good while the registry keeps the wrapper; loading that table again replaces it.
template <class Info>
Info* VqDBManager::find(int id, const char* message, const char* operation, int line) const
{
    const auto& byId = std::get<Table<Info>>(m_tables).byId;
    auto found = byId.find(id);
    if (found == byId.end()) {
        engine::logAssertion(message, operation, kSource, line);
        return nullptr;
    }
    return found->second.get();
}

VqLocalWeaponInfo* VqDBManager::getLocalWeaponInfoById(int id) const
{
    return find<VqLocalWeaponInfo>(id, "ERROR: Weapon not found...", "getLocalWeaponInfoById", __LINE__);
}

VqLocalBulletInfo* VqDBManager::getLocalBulletInfoById(int id) const
{
    return find<VqLocalBulletInfo>(id, "ERROR: Bullet not found...", "getLocalBulletInfoById", __LINE__);
}

VqLocalMonsterInfo* VqDBManager::getLocalMonsterInfoById(int id) const
{
    return find<VqLocalMonsterInfo>(id, "ERROR: Monster not found...", "getLocalMonsterInfoById", __LINE__);
}

VqLocalSkillInfo* VqDBManager::getLocalSkillInfoById(int id) const
{
    return find<VqLocalSkillInfo>(id, "ERROR: Skill not found...", "getLocalSkillInfoById", __LINE__);
}

VqLocalCopyInfo* VqDBManager::getLocalCopyInfoById(int id) const
{
    return find<VqLocalCopyInfo>(id, "ERROR: Copy not found...", "getLocalCopyInfoById", __LINE__);
}

VqLocalGateInfo* VqDBManager::getLocalGateInfoById(int id) const
{
    return find<VqLocalGateInfo>(id, "ERROR: Gate not found...", "getLocalGateInfoById", __LINE__);
}

VqLocalWaveInfo* VqDBManager::getLocalWaveInfoById(int id) const
{
    return find<VqLocalWaveInfo>(id, "ERROR: Wave not found...", "getLocalWaveInfoById", __LINE__);
}

VqLocalBuffInfo* VqDBManager::getLocalBuffInfoById(int id) const
{
    return find<VqLocalBuffInfo>(id, "ERROR: Buff not found...", "getLocalBuffInfoById", __LINE__);
}

VqLocalSceneInfo* VqDBManager::getLocalSceneInfoById(int id) const
{
    return find<VqLocalSceneInfo>(id, "ERROR: Scene not found...", "getLocalSceneInfoById", __LINE__);
}

VqLocalEffInfo* VqDBManager::getLocalEffInfoById(int id) const
{
    return find<VqLocalEffInfo>(id, "ERROR: Eff not found...", "getLocalEffInfoById", __LINE__);
}

VqLocalShopInfo* VqDBManager::getLocalShopInfoById(int id) const
{
    return find<VqLocalShopInfo>(id, "ERROR: Shop not found...", "getLocalShopInfoById", __LINE__);
}

VqLocalSoundInfo* VqDBManager::getLocalSoundInfoById(int id) const
{
    return find<VqLocalSoundInfo>(id, "ERROR: Sound not found...", "getLocalSoundInfoById", __LINE__);
}

// The dictionary's keys are signed, hence the cast.
VqLocalProInfo* VqDBManager::getLocalPropByPropId(unsigned id) const
{
    return find<VqLocalProInfo>(static_cast<int>(id), "ERROR: VqLocalProInfo not found...", "getLocalPropByPropId", __LINE__);
}

std::vector<const uint8_t*> VqDBManager::getLocalRecordBytes(std::string_view stem) const
{
    std::vector<const uint8_t*> bytes;
    // Runs collect on each table in the tuple; those with another stem return at once. A stem that
    // no table has gives an empty list, without a log entry.
    std::apply(
        [&](const auto&... tables) {
            // The wrapper type comes from decltype, which does not run front(), so an empty table
            // is fine here.
            auto collect = [&](const auto& table) {
                using Info = std::remove_pointer_t<decltype(table.ordered.front().get())>;
                if (stem != vqTableOf<typename Info::RecordType>().stem) return;
                for (const auto& record : table.stored) bytes.push_back(reinterpret_cast<const uint8_t*>(&record));
            };
            (collect(tables), ...);
        },
        m_tables);
    return bytes;
}

VqInfoList<VqLocalCopyInfo> VqDBManager::getCopysByMapId(int sceneId) const
{
    VqInfoList<VqLocalCopyInfo> copies;
    VqLocalSceneInfo* scene = getLocalSceneInfoById(sceneId);
    if (!scene) return copies;
    const SCENE_LOCAL_INFO* area = scene->getLocalInfo();
    // Ids may leave gaps, so the whole range is walked; a range no campaign could fill is bad data,
    // refused rather than walked id by id.
    const int64_t span = int64_t{area->mLastCopyId} - area->mFirstCopyId + 1;
    // The count includes both ends: 11 to 15 is 5, and 1 to 1001 is 1001 and refused. It is taken
    // in 64 bits, since the distance between two ints may not fit an int.
    if (span > kMaxChapterSpan) {
        engine::log("VqDBManager: area %d lists chapters %d to %d, a range of more than %d ids; it shows none", area->mId,
                    area->mFirstCopyId, area->mLastCopyId, kMaxChapterSpan);
        return copies;
    }
    // The 64-bit id can step past the largest int, so the loop ends even when the range stops
    // there. A range whose last id is below its first runs no step. Each gap is logged by the
    // lookup and skipped.
    for (int64_t id = area->mFirstCopyId; id <= area->mLastCopyId; ++id)
        if (VqLocalCopyInfo* copy = getLocalCopyInfoById(static_cast<int>(id))) copies.emplace_back(copy);
    return copies;
}

// Follows the gate's record to its chapter; null when either is missing, and the failing lookup
// has logged which.
VqLocalCopyInfo* VqDBManager::getLocalCopyByGateId(unsigned gateId) const
{
    VqLocalGateInfo* gate = getLocalGateInfoById(static_cast<int>(gateId));
    if (!gate) return nullptr;
    return getLocalCopyInfoById(gate->getLocalInfo()->mCopyId);
}

VqLocalSceneInfo* VqDBManager::getLocalSceneByCopyId(unsigned copyId) const
{
    VqLocalCopyInfo* copy = getLocalCopyInfoById(static_cast<int>(copyId));
    if (!copy) return nullptr;
    return getLocalSceneInfoById(copy->getLocalInfo()->mSceneId);
}

// Replaces the profile held so far and drops the registry's reference to it, so a pointer from an
// earlier getPlayerInfo must be fetched again.
VqPlayerInfo* VqDBManager::loadPlayerInfo()
{
    m_playerInfo = VqPlayerInfo::create();
    return m_playerInfo.get();
}
