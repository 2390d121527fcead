// The battle scene's side of the bosses: the wave that brings them (with its warning), the end check of a boss gate
// (won the moment a boss falls, lost the moment the post's last hit point goes), the victory
// screen three seconds after the fall, and the death of the other monsters with the boss.
#include "battle/VqGameScene.h"

#include <algorithm>

#include "app/VqGameManager.h"
#include "battle/VqBattleLayers.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/fx/VqBossWarning.h"
#include "battle/fx/VqPostAlarm.h"
#include "data/VqDBManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace {

constexpr unsigned kMaxSlots = 10;
constexpr float kVictoryScreenDelay = 3;   // seconds from the fall to the victory screen
constexpr int kBossWarningZ = 1019;        // over the HUD, under the post's alarm

}   // namespace

void VqGameScene::spawnBossWave(const WAVE_LOCAL_INFO& wave)
{
    if (!pGameNode) return;
    const unsigned slots = std::min(wave.mMonsterNum, kMaxSlots);
    bool announced = false;   // one warning for the wave's bosses
    for (unsigned slot = 0; slot < slots; ++slot) {
        VqLocalMonsterInfo* record = VqDBManager::sharedDBManager()->getLocalMonsterInfoById(wave.mMonsterIds[slot]);
        if (!record) continue;
        if (record->getLocalInfo()->mType != 1) {
            // Without a route an ordinary monster would stand out of sight and the fight never end.
            engine::log("battle: wave %d: monster %d has no route in a boss wave; left out", wave.mId, record->getLocalInfo()->mId);
            continue;
        }
        VqMonster* boss = VqMonster::getInstance(this);
        boss->setLocalInfo(record);
        m_monsters.add(boss);
        ++m_stats.spawned;
        pGameNode->addChild(boss, VqBattleZ::kBoss);   // over the monsters; the depth sort leaves it there
        boss->activate();
        if (!announced && pUINode)
            if (VqBossWarning* warning = VqBossWarning::create(boss, m_postAlarm.get())) pUINode->addChild(warning, kBossWarningZ);
        announced = true;
    }
}

void VqGameScene::checkBossOutcome(float)
{
    if (m_player && m_player->getCurrentHP() <= 0) {
        decide(VqFightView::Result::Lose);
        onLoseEvent();
        return;
    }
    // The first fallen boss decides the fight, however many fell in this frame.
    const std::vector<engine::Ptr<VqMonster>>& monsters = m_monsters.items();
    if (std::any_of(monsters.begin(), monsters.end(), [](const engine::Ptr<VqMonster>& m) { return m->isBoss() && !m->getIsAlive(); })) {
        onBossFallen();
        return;
    }
    showGold();
}

void VqGameScene::onPlayerHurt()
{
    if (m_postAlarm) m_postAlarm->showHit();
    if (m_player && !isFightOver()) m_stats.noteHitPoints(m_player->getCurrentHP());
    if (m_isBossGate && !isFightOver() && m_player && m_player->getCurrentHP() <= 0) checkBossOutcome(0);
}

void VqGameScene::onBossFallen()
{
    // Graded, paid and saved now; the barrages still falling hurt nothing more.
    decide(VqFightView::Result::Win);
    decideVictory();
    runAction(engine::Sequence::create(engine::DelayTime::create(kVictoryScreenDelay),
                                       engine::CallFunc::create(this, &VqGameScene::showWinScreen)));
    showGold();
}

void VqGameScene::DestroyAllMonsters()
{
    const std::vector<engine::Ptr<VqMonster>> monsters = m_monsters.snapshot();
    for (auto monster = monsters.rbegin(); monster != monsters.rend(); ++monster) {
        if (!m_monsters.contains(*monster)) continue;
        if ((*monster)->isBoss()) {
            // Its wreck stays on the field; a boss still flying falls with the one that fell.
            (*monster)->bossDestroy();
            m_monsters.remove(*monster);
        } else {
            (*monster)->destroy();
        }
    }
}
