#pragma once
#include <cstdint>

#include "data/VqLocalInfo.h"
#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"

// Carries one fight across screens: the gate being played (with one reference to its record), the
// next wave to spawn, and the kill counters the battle and the result screens share.
class VqGameManager : public engine::Ref {
public:
    static VqGameManager* sharedGameManager();
    static void reset();   // tests: forget the singleton

    unsigned getGateId() const { return m_gateId; }
    void setGateId(unsigned gateId);   // looks the record up; null when the table lacks it
    VqLocalGateInfo* getGateInfo() const { return m_gateInfo.get(); }
    unsigned getCurrentWaveNo() const { return m_currentWaveNo; }
    void setCurrentWaveNo(unsigned waveNo) { m_currentWaveNo = waveNo; }
    unsigned getCurGateTotalWaveNum() const;
    int getMapId() const;                                        // the chapter's picture number (unused in battle)
    bool getIsEnemyOver() const;                                 // every wave of the gate has been started
    bool isBossGate() const;                                     // one of its waves brings a boss
    VqLocalWaveInfo* getCurrentWaveInfo(unsigned index) const;   // null past the gate's waves or slot 9
    float getTotalTime(unsigned gateId) const;                   // sum of the durations of that gate's waves (ten at most)
    void reStartFight();

    // Shared counters of the present fight: the battle counts, the result screens read.
    int32_t m_killNum = 0;
    int32_t m_headshotStreak = 0;

private:
    VqGameManager() = default;

    unsigned m_gateId = 0;
    unsigned m_currentWaveNo = 0;
    engine::Ptr<VqLocalGateInfo> m_gateInfo;
};
