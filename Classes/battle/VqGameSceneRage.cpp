// The battle scene's rage: kills fill the bar, a full bar gives way to the rage button, and the
// button starts rage mode: a three-second cut-in over frozen monsters, a darkened field and a
// shielded post, then a shower of strikes for three seconds, after which the fight goes on.
#include "battle/VqGameScene.h"

#include "app/VqSoundManager.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/fx/VqClutchTime.h"
#include "data/VqSoundIds.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

constexpr float kRageBarHeight = 179;       // the full height of the bar's picture
constexpr float kRagePriorityTime = 2.8f;   // seconds the rage cry keeps the other sounds quiet
const engine::Color3B kDarkCover{50, 50, 50};

}   // namespace

void VqGameScene::addRageForKill(bool headshot)
{
    if (isFightOver()) return;   // a decided fight no longer fills the bar
    const bool filled = m_rage.addKill(headshot);
    showRageBar();
    if (filled) showRageButton();
}

void VqGameScene::showRageBar()
{
    if (!pBaoBar) return;
    // The bar stands on its bottom edge: the lower part of the picture shows, as tall as the share.
    const float share = m_rage.barShare();
    engine::Rect rect = pBaoBar->getTextureRect();
    rect.origin.y = (1 - share) * kRageBarHeight;
    rect.size.width = pBaoBar->getContentSize().width;
    rect.size.height = share * kRageBarHeight;
    pBaoBar->setTextureRect(rect);
}

void VqGameScene::showRageButton()
{
    if (pBaoBar) pBaoBar->setVisible(false);
    if (pBaoButton) pBaoButton->setVisible(true);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kRageFull);
    if (pBaoFx) {
        pBaoFx->setVisible(true);
        pBaoFx->resetSystem();
    }
    showRageGuide();
}

void VqGameScene::onBaoEvent(engine::Ref*)
{
    if (!allows(VqFightAct::Rage) || m_rage.isRunning() || !m_player || m_player->getCurrentHP() <= 0 || !m_rage.isFull()) return;
    ++m_stats.rageUses;
    switchPriorityOnFor(kRagePriorityTime);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kRevival);

    stopFiring();
    // A skill waiting for its target is let go: the finger that armed it no longer counts.
    disarmSkill();
    m_rage.start();
    if (pBaoFx) pBaoFx->stopSystem();
    if (pBaoBar) pBaoBar->setVisible(true);
    if (pBaoButton) pBaoButton->setVisible(false);
    showRageBar();

    if (VqClutchTime* cutIn = VqClutchTime::getEffect()) {
        cutIn->setGameScene(this);
        cutIn->showEffect(pUINode);
    }
    stopMonsterMoveAndAttack(false);
    backTurnBlack();
}

void VqGameScene::onRageCutInEnded()
{
    // A fight decided under the cut-in stays decided: its monsters, waves and HUD stay stopped.
    if (isFightOver()) {
        endRageMode();
        return;
    }
    resumeMonsterMoveAndAttack();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kRageStrikes);
    m_rage.startStrikes();
    schedule(&VqGameScene::rainRageStrikes, VqRage::kStrikeInterval);
}

void VqGameScene::rainRageStrikes(float dt)
{
    if (isFightOver()) {
        endRageMode();
        return;
    }
    if (m_rage.strikeEnds(dt)) endRageMode();
    // The run that ends rage mode strikes too: ten strikes in three seconds.
    if (m_player) m_player->strikeAtRandomPoint();
}

void VqGameScene::endRageMode()
{
    m_rage.stop();
    if (m_player) m_player->setFiring(false);
    unschedule(&VqGameScene::rainRageStrikes);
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
