// The player's side of rage mode: the strikes that rain on the field after the cut-in.
#include "app/VqSoundManager.h"

#include "battle/VqBattleField.h"
#include "battle/VqBattleLayers.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqSkill.h"
#include "data/VqSoundIds.h"

namespace {

constexpr int kRageStrikeSkillId = 13015;
constexpr float kStrikePriorityTime = 3.6f;
// Strikes fall anywhere over the roads, clear of the HUD strip and the screen's edges.
const engine::Rect kStrikeField(100, 90, 600, 300);

}   // namespace

void VqPlayer::strikeAtRandomPoint()
{
    if (!m_gameScene || !m_gameScene->getGameNode()) return;
    const engine::Vec2 point = m_gameScene->getRandomPointByRect(kStrikeField);
    VqSkill* strike = VqSkill::createSkill(m_gameScene, kRageStrikeSkillId);
    if (!strike) return;
    strike->setPosition(point);
    m_gameScene->getSkillArray().add(strike);
    m_gameScene->getGameNode()->addChild(strike, VqBattleZ::kSkill);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kStrike);
    switchPriorityOnFor(kStrikePriorityTime);
}
