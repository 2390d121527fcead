// The battle scene's rage: kills fill the bar, a full bar gives way to the rage button, and the
// button starts rage mode: a three-second cut-in over frozen monsters, a darkened field and a
// shielded post, then a shower of strikes for three seconds, after which the fight goes on.
#include "battle/VqGameScene.h"

#include "app/VqSoundManager.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/fx/VqClutchTime.h"
#include "battle/rules/VqRageRules.h"
#include "data/VqSoundIds.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

constexpr float kRageBarHeight = 179;      // the full height of the bar's picture
constexpr float kRagePriorityTime = 2.8f;  // seconds the rage cry keeps the other sounds quiet
constexpr float kStrikeInterval = 0.3f;
constexpr float kStrikeTime = 3.0f;        // seconds of strikes after the cut-in
constexpr float kTimerSlack = 0.001f;      // ten float steps of 0.3 s may fall just short of 3 s
const engine::Color3B kDarkCover{50, 50, 50};

} // namespace

void VqGameScene::addRageForKill(bool headshot)
{
    // Rage mode's own kills earn nothing, and a decided fight no longer fills the bar.
    if (m_isRageMode || isFightOver()) return;
    m_ragePoints = vqRageAfterKill(m_ragePoints, headshot);
    setBaoProgress();
}

void VqGameScene::setBaoProgress()
{
    if (pBaoBar) {
        // The bar stands on its bottom edge: the lower part of the picture shows, as tall as the share.
        const float share = vqRageShare(m_ragePoints);
        engine::Rect rect = pBaoBar->getTextureRect();
        rect.origin.y = (1 - share) * kRageBarHeight;
        rect.size.width = pBaoBar->getContentSize().width;
        rect.size.height = share * kRageBarHeight;
        pBaoBar->setTextureRect(rect);
    }
    if (m_ragePoints < kVqRageFull) {
        m_rageFullShown = false;
        return;
    }
    m_ragePoints = kVqRageFull;
    if (m_rageFullShown) return;
    m_rageFullShown = true;
    ++m_rageFills;
    if (pBaoBar) pBaoBar->setVisible(false);
    if (pBaoButton) pBaoButton->setVisible(true);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kRageFull);
    if (m_rageFxShown) return;
    m_rageFxShown = true;
    if (pBaoFx) {
        pBaoFx->setVisible(true);
        pBaoFx->resetSystem();
    }
    showRageGuide();
}

void VqGameScene::onBaoEvent(engine::Ref*)
{
    if (!allows(VqFightAct::Rage) || m_isRageMode || !m_player || m_player->getCurrentHP() <= 0 || m_ragePoints < kVqRageFull) return;
    ++m_stats.rageUses;
    switchPriorityOnFor(kRagePriorityTime);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kRevival);

    stopFiring();
    // A skill waiting for its target is let go: the finger that armed it no longer counts.
    disarmSkill();
    m_isRageMode = true;
    m_rageFxShown = false;
    if (pBaoFx) pBaoFx->stopSystem();

    if (pBaoBar) pBaoBar->setVisible(true);
    if (pBaoButton) pBaoButton->setVisible(false);
    m_ragePoints = 0;
    setBaoProgress();

    if (VqClutchTime* cutIn = VqClutchTime::getEffect()) {
        cutIn->setGameScene(this);
        cutIn->showEffect(pUINode);
    }
    stopMonsterMoveAndAttack(false);
    backTurnBlack();
}

void VqGameScene::onBaoEvent2()
{
    // A fight decided under the cut-in stays decided: its monsters, waves and HUD stay stopped.
    if (isFightOver()) {
        endRageMode();
        return;
    }
    resumeMonsterMoveAndAttack();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kRageStrikes);
    m_rageTimer = 0;
    schedule(&VqGameScene::kuangBaoType, kStrikeInterval);
}

void VqGameScene::kuangBaoType(float dt)
{
    if (isFightOver()) {
        endRageMode();
        return;
    }
    m_rageTimer += dt;
    if (m_rageTimer > kStrikeTime - kTimerSlack) endRageMode();
    // The run that ends rage mode strikes too: ten strikes in three seconds.
    if (m_player) m_player->strikseDazhaoSkill();
}

void VqGameScene::endRageMode()
{
    m_rageTimer = 0;
    if (m_player) m_player->setFiring(false);
    m_isRageMode = false;
    unschedule(&VqGameScene::kuangBaoType);
    backTurnWhite();
}

void VqGameScene::backTurnBlack()
{
    if (m_darkLayer) m_darkLayer->setVisible(true);
    for (const engine::Ptr<engine::Sprite>& cover : m_covers) cover->setColor(kDarkCover);
    if (m_player) m_player->raiseShield();
}

void VqGameScene::backTurnWhite()
{
    if (m_darkLayer) m_darkLayer->setVisible(false);
    for (const engine::Ptr<engine::Sprite>& cover : m_covers) cover->setColor(engine::Color3B::white());
    if (m_player) m_player->lowerShield();
}
