/*
 * Holds the state of the fight in progress in one object made on first use, and answers questions
 * about its gate from the data tables. setGateId caches the gate's record; the wave count, the
 * wave lookup and the boss test read that cached record, while getTotalTime looks up whichever
 * gate it is passed. Waves are numbered from zero, and a gate without a record counts as having
 * none.
 */
#include "app/VqGameManager.h"

#include <algorithm>

#include "data/VqDBManager.h"

namespace {

engine::Ptr<VqGameManager>& instance()
{
    static engine::Ptr<VqGameManager> manager;
    return manager;
}

constexpr unsigned kWaveSlots = 10;
constexpr int kRoadWave = 0, kAreaWave = 1;

}   // namespace

VqGameManager* VqGameManager::sharedGameManager()
{
    // The static pointer holds its own reference, so the object outlives the autorelease.
    if (!instance()) instance() = engine::autoreleased(new VqGameManager());
    return instance().get();
}

void VqGameManager::reset()
{
    instance() = nullptr;
}

void VqGameManager::setGateId(unsigned gateId)
{
    // An unknown id leaves the record null but is still stored as the gate id. The wave number and
    // counters stay as they are; reStartFight clears those.
    m_gateInfo = VqDBManager::sharedDBManager()->getLocalGateInfoById(int(gateId));
    m_gateId = gateId;
}

unsigned VqGameManager::getCurGateTotalWaveNum() const
{
    return m_gateInfo ? m_gateInfo->getLocalInfo()->mWaveNum : 0;
}

int VqGameManager::getMapId() const
{
    VqLocalCopyInfo* copy = VqDBManager::sharedDBManager()->getLocalCopyByGateId(m_gateId);
    return copy ? copy->getLocalInfo()->mMapId : 0;
}

bool VqGameManager::getIsEnemyOver() const
{
    // With three waves this is false at 0, 1 and 2 and true at 3; without a gate record it is true
    // at once.
    return m_currentWaveNo >= getCurGateTotalWaveNum();
}

bool VqGameManager::isBossGate() const
{
    // The gate's tables say it: one of its waves brings a boss (a wave of neither spawn mode of the
    // roads or the areas).
    const unsigned waves = std::min(getCurGateTotalWaveNum(), kWaveSlots);
    for (unsigned i = 0; i < waves; ++i)
        if (VqLocalWaveInfo* wave = getCurrentWaveInfo(i))
            if (wave->getLocalInfo()->mType != kRoadWave && wave->getLocalInfo()->mType != kAreaWave) return true;
    return false;
}

VqLocalWaveInfo* VqGameManager::getCurrentWaveInfo(unsigned index) const
{
    // The slot limit keeps the read within the first ten wave ids even if the record claims more
    // waves.
    if (!m_gateInfo || index >= getCurGateTotalWaveNum() || index >= kWaveSlots) return nullptr;
    return VqDBManager::sharedDBManager()->getLocalWaveInfoById(m_gateInfo->getLocalInfo()->mWaveIds[index]);
}

float VqGameManager::getTotalTime(unsigned gateId) const
{
    VqDBManager* tables = VqDBManager::sharedDBManager();
    VqLocalGateInfo* gate = tables->getLocalGateInfoById(int(gateId));
    if (!gate) return 0;
    // No more than ten waves are ever asked for, whatever count the record claims.
    const GATE_LOCAL_INFO& record = *gate->getLocalInfo();
    const unsigned waves = std::min(record.mWaveNum, kWaveSlots);
    float total = 0;
    for (unsigned i = 0; i < waves; ++i)
        if (VqLocalWaveInfo* wave = tables->getLocalWaveInfoById(record.mWaveIds[i])) total += wave->getLocalInfo()->mTime;
    return total;
}

void VqGameManager::reStartFight()
{
    m_currentWaveNo = 0;
    m_killNum = 0;
    m_headshotStreak = 0;
}
