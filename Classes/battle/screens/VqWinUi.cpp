#include "battle/screens/VqWinUi.h"

#include <algorithm>

#include "app/VqGameManager.h"
#include "app/VqSceneFlow.h"
#include "app/VqSoundManager.h"
#include "battle/screens/VqResultScreens.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "profile/VqSaveFile.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/VqCreate.h"

namespace {
constexpr const char* kSource = "Classes/battle/screens/VqWinUi";
} // namespace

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
    return vqBindMember(name, "pKillEnemyLabel", node, pKillEnemyLabel, kSource, __LINE__) ||
           vqBindMember(name, "pMoneyLabel", node, pMoneyLabel, kSource, __LINE__) ||
           vqBindMember(name, "pScoreNode", node, pScoreNode, kSource, __LINE__) ||
           vqBindMember(name, "pMoFaSprite", node, pMoFaSprite, kSource, __LINE__);
}

void VqWinUi::onLayoutLoaded(engine::Node*)
{
    vqTurnForEver(pMoFaSprite);
}

void VqWinUi::setGateScore(GATE_SCORE score)
{
    m_gateScore = score;
    vqShowGradePicture(pScoreNode, score);
}

void VqWinUi::setGameResult(unsigned kills, unsigned gold)
{
    // Only shown: the battle paid and saved the gold with the victory it decided.
    vqPopInNumber(pKillEnemyLabel, kills);
    vqPopInNumber(pMoneyLabel, gold);
}

void VqWinUi::visit(engine::RenderContext& context)
{
    if (VqSaveFile::shareSaveFile()->isWriting()) return;
    Layer::visit(context);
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
    fight->setGateId(std::min(fight->getGateId() + 1, VqPlayerInfo::kLastGateId));
    VqSceneFlow::openPreGameAgain();
}
