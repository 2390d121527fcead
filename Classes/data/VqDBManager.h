#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/VqLocalInfo.h"
#include "data/VqLocalWeaponInfo.h"
#include "profile/VqPlayerInfo.h"
#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"

// Wrappers in file order; each entry holds a reference.
template <class Info>
using VqInfoList = std::vector<engine::Ptr<Info>>;

// The data registry: owns the records of the thirteen data tables (kept until the registry goes),
// a wrapper per record (in a dictionary by mId and in file order), and the player's profile.
// A failed lookup logs its message through the assertion log and returns null.
class VqDBManager : public engine::Ref {
public:
    static VqDBManager* sharedDBManager();   // created and loaded on first call
    static void reset();                     // tests: forget the registry; the next call loads anew

    bool init();   // the thirteen tables in their fixed order, then the profile

    void initLocalWeaponInfo();
    void initLocalBulletInfo();
    void initLocalMonsterInfo();
    void initLocalSkillInfo();
    void initLocalCopyInfo();
    void initLocalGateInfo();
    void initLocalWaveInfo();
    void initLocalBuffInfo();
    void initLocalSceneInfo();
    void initLocalEffInfo();
    void initLocalShopInfo();
    void initLocalSoundInfo();
    void initLocalPropInfo();

    VqLocalWeaponInfo* getLocalWeaponInfoById(int id) const;
    VqLocalBulletInfo* getLocalBulletInfoById(int id) const;
    VqLocalMonsterInfo* getLocalMonsterInfoById(int id) const;
    VqLocalSkillInfo* getLocalSkillInfoById(int id) const;
    VqLocalCopyInfo* getLocalCopyInfoById(int id) const;
    VqLocalGateInfo* getLocalGateInfoById(int id) const;
    VqLocalWaveInfo* getLocalWaveInfoById(int id) const;
    VqLocalBuffInfo* getLocalBuffInfoById(int id) const;
    VqLocalSceneInfo* getLocalSceneInfoById(int id) const;
    VqLocalEffInfo* getLocalEffInfoById(int id) const;
    VqLocalShopInfo* getLocalShopInfoById(int id) const;
    VqLocalSoundInfo* getLocalSoundInfoById(int id) const;
    VqLocalProInfo* getLocalPropByPropId(unsigned id) const;

    const VqInfoList<VqLocalWeaponInfo>& getLocalWeaponArray() const { return getLocalArray<VqLocalWeaponInfo>(); }
    const VqInfoList<VqLocalBuffInfo>& getLocalBuffArray() const { return getLocalArray<VqLocalBuffInfo>(); }
    const VqInfoList<VqLocalShopInfo>& getLocalShopArray() const { return getLocalArray<VqLocalShopInfo>(); }
    template <class Info>
    const VqInfoList<Info>& getLocalArray() const
    {
        return std::get<Table<Info>>(m_tables).ordered;
    }
    // The bytes of every record of the table with that stem ("weapon") as the file stores them,
    // before the loader held its numbers to their ranges, in file order; valid until the table
    // loads again.
    std::vector<const uint8_t*> getLocalRecordBytes(std::string_view stem) const;

    // Every number the loader found outside its field's range ("weapon 10002: mBulletNum 256 is
    // outside 1 to 16; read as 16"), in load order; the records hold the numbers as read.
    const std::vector<std::string>& getLimitFaults() const { return m_limitFaults; }

    // The area's chapters: every chapter with an id in its range, in id order (none for a range
    // wider than kMaxChapterSpan ids).
    static constexpr int kMaxChapterSpan = 1000;
    VqInfoList<VqLocalCopyInfo> getCopysByMapId(int sceneId) const;
    VqLocalCopyInfo* getLocalCopyByGateId(unsigned gateId) const;
    VqLocalSceneInfo* getLocalSceneByCopyId(unsigned copyId) const;

    VqPlayerInfo* loadPlayerInfo();   // a new player's profile, kept by the registry
    VqPlayerInfo* getPlayerInfo() const { return m_playerInfo.get(); }

private:
    template <class Info>
    struct Table {
        std::list<std::vector<typename Info::RecordType>> records;   // every load adds a block; none is freed early
        std::vector<typename Info::RecordType> stored;               // the last load's records as stored
        std::unordered_map<int32_t, engine::Ptr<Info>> byId;
        VqInfoList<Info> ordered;
    };

    VqDBManager() = default;
    template <class Info>
    void loadTable(int line);
    void holdToLimits(const VqTableInfo& table, uint8_t* records, std::size_t count);
    template <class Info>
    Info* find(int id, const char* message, const char* operation, int line) const;

    std::tuple<Table<VqLocalWeaponInfo>, Table<VqLocalBulletInfo>, Table<VqLocalMonsterInfo>, Table<VqLocalSkillInfo>,
               Table<VqLocalCopyInfo>, Table<VqLocalGateInfo>, Table<VqLocalWaveInfo>, Table<VqLocalBuffInfo>, Table<VqLocalSceneInfo>,
               Table<VqLocalEffInfo>, Table<VqLocalShopInfo>, Table<VqLocalSoundInfo>, Table<VqLocalProInfo>>
        m_tables;
    engine::Ptr<VqPlayerInfo> m_playerInfo;
    std::vector<std::string> m_limitFaults;
};

// Reads one data file (through the resource search path) as a run of whole records; bytes after the
// last whole record are ignored. Logs "err: fopen path0:<path>" when the file cannot be read.
template <class Record>
void readDataInfoFromBinaryFile(const std::string& fileName, std::vector<Record>& records);
