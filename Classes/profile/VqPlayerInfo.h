#pragma once
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

// The grade of a won gate; a smaller value is a better grade.
enum GATE_SCORE : uint32_t { GATE_SCORE_S = 1, GATE_SCORE_A = 2, GATE_SCORE_B = 3, GATE_SCORE_C = 4, GATE_SCORE_F = 5 };

// The player's profile as the game keeps it in memory: plain fields plus the weapon lists and the
// grades of won gates. Derived values (mUpValue*, rates, mTotalHp) follow the upgrade levels.
struct PLAYER_LOCAL_INFO {
    int32_t mCurWeaponIdx = 0;
    std::vector<uint32_t> mBuyWeapons;
    std::vector<uint32_t> mEquipWeapons;
    std::vector<uint32_t> mFightWeapons;
    int32_t mUpLevels[9] = {};
    uint32_t mNextGateId = 0;
    uint32_t mMaxSceneId = 0;
    uint32_t mMaxCopyId = 0;
    std::map<uint32_t, uint32_t> mGateScores;
    int32_t mDiamond = 0;
    int32_t mGold = 0;
    int32_t mNBombNum = 0;
    float mUpValue0 = 0;
    float mUpValue1 = 0;
    int32_t mUpValue2 = 0;
    int32_t mTotalHp = 0;
    float mAntiInjuryRate = 0;
    float mDodgeRate = 0;
    float mFireRate = 0;
    float mUpValue6 = 0;
    float mUpValue8 = 0;
    uint8_t mReserved160[44] = {};
    int32_t mLastTime[11] = {};   // broken-down local time: sec, min, hour, mday, mon, year, wday, yday, isdst, gmtoff, unused
    int32_t mKillOneNum = 0;
    int32_t mKillTwoNum = 0;
    int32_t mMissionOnePrize = 0;
    int32_t mMissionTwoPrize = 0;
    int32_t mSignDayIdx = 0;
    int32_t mIsSigned = 0;
    int32_t mStep = 0;
    int32_t mSkillStep = 0;
    int32_t mLastSignDate = 0;   // the day the last sign-in prize was taken, YYYYMMDD; 0 = never (a word once reserved)
};

// The one profile of the game; owns its record. Reads weapon and map records through the registry.
class VqPlayerInfo : public engine::Ref {
public:
    static VqPlayerInfo* create();   // a new player's values
    bool init();

    PLAYER_LOCAL_INFO* getLocalInfo() const { return m_localInfo.get(); }

    // Money and bombs (a negative amount spends). Each stays within 0 and the largest int32.
    int getGoldNum() const { return m_localInfo->mGold; }
    void addGold(int amount) { m_localInfo->mGold = saturatedSum(m_localInfo->mGold, amount); }
    int getDiamondNum() const { return m_localInfo->mDiamond; }
    void addDiamond(int amount) { m_localInfo->mDiamond = saturatedSum(m_localInfo->mDiamond, amount); }
    void addNBomb(int amount) { m_localInfo->mNBombNum = saturatedSum(m_localInfo->mNBombNum, amount); }
    static int32_t saturatedSum(int32_t held, int64_t amount);

    void updateInfo();   // the derived values from the upgrade levels
    // What upgrade item 1-9 gives at a level (0 for other items): the one formula the fight uses
    // and the upgrade screen shows.
    static double upgradeValue(unsigned item, double level);

    // Weapons
    bool isOpenWeaponById(unsigned weaponId) const;   // its area has been reached
    bool isUseWeaponById(unsigned weaponId) const;    // owned, or a premium weapon
    bool isEquipWeaponById(unsigned weaponId) const;
    void buyWeapon(unsigned weaponId);
    void equipWeapon(unsigned weaponId);   // five at most: the smallest id above 10002 makes room
    void unLoadWeapon(unsigned weaponId);
    void sortEquipWeapon();

    // Progress
    void updateGateInfo(unsigned gateId, GATE_SCORE score);
    int getScoreByGateId(unsigned gateId) const;   // -1 when never won
    static int areaRank(unsigned sceneId);         // 19003, 19002, 19001, 19004 rank 0 to 3; others 4

    // Daily missions, tutorial steps, the day check
    void addMissionWalker();
    void addMissionDog();
    void clearMission();
    void setStep(int step) { m_localInfo->mStep = step; }
    int getStep() const { return m_localInfo->mStep; }
    void setSkillStep(int step) { m_localInfo->mSkillStep = step; }
    bool getSkillStep() const { return m_localInfo->mSkillStep != 0; }
    // Compares today (engine::LocalClock) with mLastTime, stores today, clears the missions on a
    // new day, then saves the profile to "user.sys".
    void checkNewDay();
    static bool isSameDay(const int32_t lastTime[11], int dayOfMonth, int month, int yearsSince1900);
    // Stores a broken-down local time into mLastTime (the eleventh word carries no meaning).
    void storeLastTime(const std::tm& time);

    static constexpr unsigned kLegacyWeaponId = 10001;   // retired: a save that names it means 10002
    static constexpr unsigned kStartingWeaponId = 10002;
    static constexpr unsigned kFirstGateId = 19201;
    static constexpr unsigned kLastGateId = 19272;
    static constexpr std::size_t kMaxEquipped = 5;

private:
    VqPlayerInfo() = default;

    std::unique_ptr<PLAYER_LOCAL_INFO> m_localInfo;
};
