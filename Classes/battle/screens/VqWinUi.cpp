/*
 * Fills the victory screen with the battle's figures and keeps it hidden while a save is being
 * written. Loading the layout binds the nodes and button handlers by name, and the setters write
 * into those nodes, so results are set after getInstance has read the layout. On entering, a
 * running save hides the screen and starts a per-tick check that shows it again. Both buttons end
 * the pause and reopen the pre-game screen, for the same gate or the following one.
 */
#include "battle/screens/VqWinUi.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/VqGameManager.h"
#include "app/VqSceneFlow.h"
#include "app/VqSoundManager.h"
#include "battle/screens/VqResultScreens.h"
#include "data/VqCodeTexts.h"
#include "data/VqDBManager.h"
#include "data/VqTexts.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "profile/VqSaveFile.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/VqCreate.h"

namespace {
constexpr const char* kSource = "Classes/battle/screens/VqWinUi";
}   // namespace

VqWinUi* VqWinUi::create()
{
    return vqCreate(new VqWinUi());
}

VqWinUi* VqWinUi::getInstance()
{
    return vqReadScreen<VqWinUi, VqWinUiLoader>("VqWinUi", VqResourcePaths::kWinLayout);
}

bool VqWinUi::init()
{
    if (!engine::Layer::init()) return false;
    vqClaimEveryTouch(this);
    VqDBManager::sharedDBManager()->getPlayerInfo()->checkNewDay();
    return true;
}

engine::MenuHandler VqWinUi::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    return vqFindHandler<VqWinUi>(handlerName, {
                                                   {"onRetryEvent", &VqWinUi::onRetryEvent},
                                                   {"onGoOnEvent", &VqWinUi::onGoOnEvent},
                                               });
}

bool VqWinUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    // The first call that returns true ends the chain; a name that none of them takes gives false.
    return vqBindMember(name, "pKillEnemyLabel", node, pKillEnemyLabel, kSource, __LINE__) ||
           vqBindMember(name, "pMoneyLabel", node, pMoneyLabel, kSource, __LINE__) ||
           vqBindMember(name, "pScoreNode", node, pScoreNode, kSource, __LINE__) ||
           vqBindMember(name, "pMoFaSprite", node, pMoFaSprite, kSource, __LINE__) ||
           vqBindMember(name, "pAccuracyLabel", node, pAccuracyLabel, kSource, __LINE__) ||
           vqBindMember(name, "pGoldSourcesLabel", node, pGoldSourcesLabel, kSource, __LINE__);
}

void VqWinUi::onLayoutLoaded(engine::Node*)
{
    vqTurnForEver(pMoFaSprite);
}

// Meant for one call a screen: each call adds another picture to the holder and removes none.
void VqWinUi::setGateScore(GATE_SCORE score)
{
    m_gateScore = score;
    vqShowGradePicture(pScoreNode, VqResourcePaths::wonGradePicture(score));
}

void VqWinUi::setGameResult(unsigned kills, unsigned gold)
{
    // Only shown: the battle paid and saved the gold with the victory it decided.
    vqPopInNumber(pKillEnemyLabel, kills);
    vqPopInNumber(pMoneyLabel, gold);
}

void VqWinUi::setFightSummary(const VqFightStats& stats)
{
    const VqTexts& texts = *VqTexts::shared();
    // Holds 159 bytes and the terminator; snprintf cuts a longer translation instead of writing
    // past the end.
    char text[160];
    if (pAccuracyLabel) {
        // The percentage drops its fraction, so 2 hits in 3 shots show 66, and the product is
        // 64-bit so that many hits cannot overflow it. Without shots there is nothing to divide
        // by, and a text without a percentage is used.
        if (stats.shots > 0)
            std::snprintf(text, sizeof text, texts.codeText(VqCodeTexts::kAccuracyAndHeadshots).c_str(),
                          int(int64_t{stats.hits} * 100 / stats.shots), stats.headshots);
        else
            std::snprintf(text, sizeof text, texts.codeText(VqCodeTexts::kNoShotsAndHeadshots).c_str(), stats.headshots);
        pAccuracyLabel->setString(text);
    }
    if (pGoldSourcesLabel) {
        // Gold, not a count: 300 for kills and 50 of bonus show as +350. The cost of the shots is
        // not taken off here; it gets its own figure, left out when it is zero. The casts match
        // the %lld in the texts.
        const long long kills = static_cast<long long>(stats.killGold + stats.bonusGold);
        if (stats.shotGold > 0)
            std::snprintf(text, sizeof text, texts.codeText(VqCodeTexts::kKillGoldAndShotCost).c_str(), kills,
                          static_cast<long long>(stats.shotGold));
        else
            std::snprintf(text, sizeof text, texts.codeText(VqCodeTexts::kKillGold).c_str(), kills);
        pGoldSourcesLabel->setString(text);
    }
}

void VqWinUi::onEnter()
{
    Layer::onEnter();
    // Hidden, its buttons take no touch (its own layer still keeps them from the fight beneath).
    if (!VqSaveFile::shareSaveFile()->isWriting()) return;
    setVisible(false);
    // Without this update would not run and the hidden screen would stay hidden. When no save is
    // running on entry, the screen is visible at once and nothing is scheduled.
    scheduleUpdate();
}

void VqWinUi::update(float)
{
    if (VqSaveFile::shareSaveFile()->isWriting()) return;
    setVisible(true);
    // The check has done its work, so it stops after showing the screen once.
    unscheduleUpdate();
}

void VqWinUi::onRetryEvent(engine::Ref*)
{
    vqLeaveResult();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    VqSceneFlow::openPreGameAgain();
}

void VqWinUi::onGoOnEvent(engine::Ref*)
{
    vqLeaveResult();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    VqGameManager* fight = VqGameManager::sharedGameManager();
    // The gate moves on before the pre-game screen opens. At kLastGateId the sum is one too high
    // and min brings it back, so the last gate is offered again.
    fight->setGateId(std::min(fight->getGateId() + 1, VqPlayerInfo::kLastGateId));
    VqSceneFlow::openPreGameAgain();
}
