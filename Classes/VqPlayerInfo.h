#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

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
    int32_t mReserved280 = 0;
};

// The one profile of the game; owns its record.
class VqPlayerInfo : public engine::Ref {
public:
    static VqPlayerInfo* create();   // a new player's values
    bool init();

    PLAYER_LOCAL_INFO* getLocalInfo() const { return m_localInfo.get(); }

private:
    VqPlayerInfo() = default;

    std::unique_ptr<PLAYER_LOCAL_INFO> m_localInfo;
};
