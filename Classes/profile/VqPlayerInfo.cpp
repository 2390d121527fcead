/*
 * Keeps one player's progress in a single in-memory record: money, weapon lists, upgrade levels,
 * gate grades, daily counters and the last day seen. The record is made by init, which create
 * runs, and the other non-static methods use it without a check, so it has to exist first. Values
 * derived from the upgrade levels change only when updateInfo runs, not when a level does.
 * Questions about areas and progress go through the database's map records and compare areas by
 * rank rather than by id. Changes stay in memory here, except in checkNewDay, which also writes
 * the profile to disk.
 */
#include "profile/VqPlayerInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/VqDBManager.h"
#include "profile/VqSaveFile.h"
#include "engine/base/Log.h"
#include "engine/platform/LocalClock.h"

namespace {

// Areas in the order they rank, which is not the order of their numbers: 19003 comes first, so ids
// must not be compared with < or >.
constexpr unsigned kAreaOrder[] = {19003, 19002, 19001, 19004};
constexpr int kMaxWalkerKills = 1000;
constexpr int kMaxDogKills = 100;

bool contains(const std::vector<uint32_t>& list, unsigned id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

}   // namespace

VqPlayerInfo* VqPlayerInfo::create()
{
    auto* info = new VqPlayerInfo();
    info->init();
    return engine::autoreleased(info);
}

// A second call leaves the existing record untouched, so progress is not reset. Derived values
// other than mTotalHp stay zero until updateInfo runs.
bool VqPlayerInfo::init()
{
    if (m_localInfo) return true;
    m_localInfo = std::make_unique<PLAYER_LOCAL_INFO>();
    PLAYER_LOCAL_INFO& info = *m_localInfo;
    info.mDiamond = 20;
    info.mGold = 2000;
    info.mNextGateId = kFirstGateId;
    info.mMaxSceneId = 19003;
    info.mMaxCopyId = 19101;
    info.mBuyWeapons = {10002, 10003};
    info.mEquipWeapons = {10002, 10003};
    for (int32_t& level : info.mUpLevels) level = 1;
    info.mTotalHp = 100;
    info.mStep = -1;
    return true;
}

// Items count from 1 but mUpLevels from 0, hence item - 1. The clamp acts on a copy and the stored
// level stays as it was: a stored 50 gives the values of level 10. Integer fields drop any
// fraction.
void VqPlayerInfo::updateInfo()
{
    PLAYER_LOCAL_INFO& info = *m_localInfo;
    // Levels run 1 to 10; a damaged save may hold anything, which must not overflow the values.
    auto value = [&](unsigned item) { return upgradeValue(item, double(std::clamp(info.mUpLevels[item - 1], 1, 10))); };
    info.mUpValue0 = float(value(1));
    info.mUpValue1 = float(value(2));
    info.mUpValue2 = int32_t(value(3));
    info.mTotalHp = int32_t(value(4));
    info.mDodgeRate = float(value(5));
    info.mAntiInjuryRate = float(value(6));
    info.mUpValue6 = float(value(7));
    info.mFireRate = float(value(8));
    info.mUpValue8 = float(value(9));
}

// At level 10, item 1 gives 17, item 3 gives 122, item 4 gives 400, item 8 gives 0.09 and item 5
// gives 0.11.
double VqPlayerInfo::upgradeValue(unsigned item, double level)
{
    switch (item) {
    case 1:
    case 2: return level * 1.5 + 2;                        // the strike's and the line's seconds
    case 3: return (level + 1) * (level + 1) + 1;          // the bomb's damage a frame beyond its own
    case 4: return 2 * (level * level + 5 * level + 50);   // the post's hit points
    case 8: return (level - 1) / 100;                      // fire rate: nothing at level 1
    case 5:
    case 6:
    case 7:
    case 9: return (level - 1) / 100 + 0.02;   // dodge, absorb, critical hit, double gold
    default: return 0;
    }
}

// The sum is made in 64 bits so it cannot wrap before the clamp: 2147483000 + 1000 gives
// 2147483647. Spending 80 from 50 gives 0 rather than a refusal, so a caller that must refuse has
// to compare the amounts first.
int32_t VqPlayerInfo::saturatedSum(int32_t held, int64_t amount)
{
    return int32_t(std::clamp<int64_t>(int64_t(held) + amount, 0, std::numeric_limits<int32_t>::max()));
}

int VqPlayerInfo::areaRank(unsigned sceneId)
{
    for (int rank = 0; rank < 4; ++rank)
        if (kAreaOrder[rank] == sceneId) return rank;
    return 4;
}

// Goes from the next gate to its copy and on to that copy's area, then compares ranks. With the
// next gate in 19002 (rank 1), weapons of 19003 and 19002 are open and those of 19001 (rank 2) are
// not. A weapon naming an unlisted area ranks 4 and stays closed while the player is in a listed
// one.
bool VqPlayerInfo::isOpenWeaponById(unsigned weaponId) const
{
    VqDBManager* db = VqDBManager::sharedDBManager();
    VqLocalWeaponInfo* weapon = db->getLocalWeaponInfoById(int(weaponId));
    VqLocalCopyInfo* copy = db->getLocalCopyByGateId(m_localInfo->mNextGateId);
    VqLocalSceneInfo* area = copy ? db->getLocalSceneByCopyId(unsigned(copy->getLocalInfo()->mId)) : nullptr;
    if (!weapon || !area) return false;   // the registry has logged what it lacks
    return areaRank(unsigned(area->getLocalInfo()->mId)) >= areaRank(unsigned(weapon->getLocalInfo()->mOpenSceneId));
}

// Ownership is tested first and needs no weapon record; an unowned weapon counts only if its
// record exists and has a nonzero price.
bool VqPlayerInfo::isUseWeaponById(unsigned weaponId) const
{
    if (contains(m_localInfo->mBuyWeapons, weaponId)) return true;
    VqLocalWeaponInfo* weapon = VqDBManager::sharedDBManager()->getLocalWeaponInfoById(int(weaponId));
    return weapon && weapon->getLocalInfo()->mPrice != 0;
}

bool VqPlayerInfo::isEquipWeaponById(unsigned weaponId) const
{
    return contains(m_localInfo->mEquipWeapons, weaponId);
}

// Records ownership only: no money is taken and nothing is equipped here.
void VqPlayerInfo::buyWeapon(unsigned weaponId)
{
    if (contains(m_localInfo->mBuyWeapons, weaponId)) {
        engine::logDebug("have buy this weapon");
        return;
    }
    m_localInfo->mBuyWeapons.push_back(weaponId);
}

void VqPlayerInfo::equipWeapon(unsigned weaponId)
{
    std::vector<uint32_t>& equipped = m_localInfo->mEquipWeapons;
    if (contains(equipped, weaponId)) return;
    if (equipped.size() >= kMaxEquipped) {
        // end() stands for "none found yet". If no id is above 10002 it stays so, and the check
        // before erase matters because erasing end() is undefined. With 10002, 10003, 10005, 10006
        // and 10007 equipped, 10003 goes.
        auto smallest = equipped.end();
        for (auto it = equipped.begin(); it != equipped.end(); ++it)
            if (*it > kStartingWeaponId && (smallest == equipped.end() || *it < *smallest)) smallest = it;
        if (smallest != equipped.end()) equipped.erase(smallest);
    }
    // The new weapon goes last whatever its id; sortEquipWeapon restores ascending order.
    equipped.push_back(weaponId);
}

void VqPlayerInfo::unLoadWeapon(unsigned weaponId)
{
    std::vector<uint32_t>& equipped = m_localInfo->mEquipWeapons;
    auto found = std::find(equipped.begin(), equipped.end(), weaponId);
    if (found != equipped.end()) equipped.erase(found);
}

void VqPlayerInfo::sortEquipWeapon()
{
    std::sort(m_localInfo->mEquipWeapons.begin(), m_localInfo->mEquipWeapons.end());
}

// Keeps the best grade per gate: a 3 followed by a 1 becomes 1, and a later 4 changes nothing.
void VqPlayerInfo::updateGateInfo(unsigned gateId, GATE_SCORE score)
{
    PLAYER_LOCAL_INFO& info = *m_localInfo;
    auto stored = info.mGateScores.find(gateId);
    if (stored == info.mGateScores.end())
        info.mGateScores[gateId] = score;
    else if (stored->second > uint32_t(score))
        stored->second = score;

    // Replaying an earlier gate can improve its grade but moves no progress.
    if (gateId != info.mNextGateId) return;
    info.mNextGateId += 1;
    if (info.mNextGateId > kLastGateId) {
        // After the last gate the next gate stays at the last one, so it remains a gate id that
        // exists in the range.
        info.mNextGateId = kLastGateId;
        return;
    }
    VqDBManager* db = VqDBManager::sharedDBManager();
    VqLocalCopyInfo* copy = db->getLocalCopyByGateId(info.mNextGateId);
    if (!copy) return;
    const unsigned copyId = unsigned(copy->getLocalInfo()->mId);
    // Both maxima only rise, copies by number and areas by rank: moving from 19003 to 19002 is an
    // advance although the number falls.
    if (copyId > info.mMaxCopyId) info.mMaxCopyId = copyId;
    VqLocalSceneInfo* area = db->getLocalSceneByCopyId(copyId);
    if (area && areaRank(unsigned(area->getLocalInfo()->mId)) > areaRank(info.mMaxSceneId))
        info.mMaxSceneId = unsigned(area->getLocalInfo()->mId);
}

int VqPlayerInfo::getScoreByGateId(unsigned gateId) const
{
    auto found = m_localInfo->mGateScores.find(gateId);
    return found == m_localInfo->mGateScores.end() ? -1 : int(found->second);
}

void VqPlayerInfo::addMissionWalker()
{
    m_localInfo->mKillOneNum = std::min(m_localInfo->mKillOneNum + 1, kMaxWalkerKills);
}

void VqPlayerInfo::addMissionDog()
{
    // Counted and logged before the cap, so a kill at 100 logs 101 while 100 is kept.
    m_localInfo->mKillTwoNum += 1;
    engine::logDebug("pLocalInfo->mKillTwoNum,%d", m_localInfo->mKillTwoNum);
    m_localInfo->mKillTwoNum = std::min(m_localInfo->mKillTwoNum, kMaxDogKills);
}

// The prize fields restart together with the kills they belong to; the sign-in fields are left
// alone.
void VqPlayerInfo::clearMission()
{
    m_localInfo->mKillOneNum = 0;
    m_localInfo->mKillTwoNum = 0;
    m_localInfo->mMissionOnePrize = 0;
    m_localInfo->mMissionTwoPrize = 0;
}

// Indexes 3, 4 and 5 match the order storeLastTime writes. A new record holds day 0, which no real
// date has, so its first check counts as a new day.
bool VqPlayerInfo::isSameDay(const int32_t lastTime[11], int dayOfMonth, int month, int yearsSince1900)
{
    return lastTime[3] == dayOfMonth && lastTime[4] == month && lastTime[5] == yearsSince1900;
}

void VqPlayerInfo::storeLastTime(const std::tm& time)
{
    const int32_t words[11] = {time.tm_sec,
                               time.tm_min,
                               time.tm_hour,
                               time.tm_mday,
                               time.tm_mon,
                               time.tm_year,
                               time.tm_wday,
                               time.tm_yday,
                               time.tm_isdst,
                               int32_t(time.tm_gmtoff),
                               0};
    std::copy(std::begin(words), std::end(words), m_localInfo->mLastTime);
}

void VqPlayerInfo::checkNewDay()
{
    const std::tm now = engine::LocalClock::shared().now();
    PLAYER_LOCAL_INFO& info = *m_localInfo;
    // Compared before storeLastTime overwrites the old date; afterwards every day would look the
    // same. A clock set back to another date also counts as a new day.
    const bool sameDay = isSameDay(info.mLastTime, now.tm_mday, now.tm_mon, now.tm_year);
    storeLastTime(now);
    if (!sameDay) clearMission();
    // Saved last, and on the same day too, so the file gets the new date together with the cleared
    // counters.
    VqSaveFile::shareSaveFile()->writePlayerInfo(VqSaveFile::kProfileName);
}
