/*
 * Builds a player's record filled with the values a new game starts from.
 */
#include "VqPlayerInfo.h"

VqPlayerInfo* VqPlayerInfo::create()
{
    auto* info = new VqPlayerInfo();
    info->init();
    return engine::autoreleased(info);
}

bool VqPlayerInfo::init()
{
    // A repeated call keeps the existing record, so values changed since the first one survive.
    if (m_localInfo) return true;
    m_localInfo = std::make_unique<PLAYER_LOCAL_INFO>();
    PLAYER_LOCAL_INFO& info = *m_localInfo;
    info.mDiamond = 20;
    info.mGold = 2000;
    info.mNextGateId = 19201;
    info.mMaxSceneId = 19003;
    info.mMaxCopyId = 19101;
    info.mBuyWeapons = {10002, 10003};
    info.mEquipWeapons = {10002, 10003};
    for (int32_t& level : info.mUpLevels) level = 1;
    info.mTotalHp = 100;
    info.mStep = -1;
    return true;
}
