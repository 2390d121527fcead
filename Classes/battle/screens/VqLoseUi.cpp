/*
 * Runs the defeat screen, from reading its layout to leaving through one of two buttons. While the
 * layout is read, nodes and button handlers are matched by name; onLayoutLoaded then works on the
 * nodes that were bound. The kill count is supplied separately through setGameResult. Both buttons
 * leave the result first and then hand over to VqSceneFlow.
 */
#include "battle/screens/VqLoseUi.h"

#include "app/VqSceneFlow.h"
#include "app/VqSoundManager.h"
#include "battle/screens/VqResultScreens.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/VqCreate.h"

namespace {
constexpr const char* kSource = "Classes/battle/screens/VqLoseUi";
}   // namespace

VqLoseUi* VqLoseUi::create()
{
    return vqCreate(new VqLoseUi());
}

VqLoseUi* VqLoseUi::getInstance()
{
    return vqReadScreen<VqLoseUi, VqLoseUiLoader>("VqLoseUi", VqResourcePaths::kLoseLayout);
}

bool VqLoseUi::init()
{
    // A failed base init stops here, before touches are claimed or the player's day and the sound
    // manager's mode are touched.
    if (!engine::Layer::init()) return false;
    vqClaimEveryTouch(this);
    VqDBManager::sharedDBManager()->getPlayerInfo()->checkNewDay();
    VqSoundManager::shareSoundManager()->mPriorityMode = false;
    return true;
}

engine::MenuHandler VqLoseUi::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    // These strings are the lookup keys for the handlers, so renaming one means renaming it in the
    // layout too.
    return vqFindHandler<VqLoseUi>(handlerName, {
                                                    {"onRetryEvent", &VqLoseUi::onRetryEvent},
                                                    {"onSelectGateEvent", &VqLoseUi::onSelectGateEvent},
                                                });
}

bool VqLoseUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    // The chain stops at the first call that returns true, so later members are not tried for that
    // node.
    return vqBindMember(name, "pkillEnemyLabel", node, pkillEnemyLabel, kSource, __LINE__) ||
           vqBindMember(name, "pScoreNode", node, pScoreNode, kSource, __LINE__) ||
           vqBindMember(name, "pMofaSprite", node, pMofaSprite, kSource, __LINE__);
}

void VqLoseUi::onLayoutLoaded(engine::Node*)
{
    // Uses pMofaSprite and pScoreNode as set by bindLayoutMember, so this work belongs after
    // binding, not in init.
    vqTurnForEver(pMofaSprite);
    vqShowGradePicture(pScoreNode, VqResourcePaths::kGradeF);   // a defeat always shows the F grade
}

void VqLoseUi::setGameResult(unsigned kills)
{
    // Needs the label bound from the layout, so call this on a screen obtained through
    // getInstance, not on a bare create.
    vqPopInNumber(pkillEnemyLabel, kills);
}

void VqLoseUi::onRetryEvent(engine::Ref*)
{
    // The result is left before the flow opens the next screen; keep this order here and in
    // onSelectGateEvent.
    vqLeaveResult();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    VqSceneFlow::openPreGameAgain();
}

void VqLoseUi::onSelectGateEvent(engine::Ref*)
{
    vqLeaveResult();
    VqSceneFlow::backToMenu();
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
}
