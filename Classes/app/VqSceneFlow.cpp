#include "app/VqSceneFlow.h"

#include "app/VqGameManager.h"
#include "app/VqMainUi.h"
#include "battle/VqGameScene.h"
#include "battle/VqMap.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "menu/VqCopyUi.h"
#include "menu/VqGateUi.h"
#include "menu/VqMapUi.h"
#include "pregame/VqPreGameUI.h"
#include "ui/VqShortTip.h"

namespace {

engine::Scene* newPreGameScene(unsigned gateId)
{
    engine::Scene* scene = engine::Scene::create();
    if (VqPreGameUI* preGame = VqPreGameUI::getInstance()) {
        preGame->setGateId(gateId);
        scene->addChild(preGame);
    }
    return scene;
}

VqMainUi* menuRootOf(engine::Scene* scene)
{
    for (engine::Node* child : scene->getChildren())
        if (auto* root = dynamic_cast<VqMainUi*>(child)) return root;
    return nullptr;
}

// Stacks the screens a player walks through to reach the gate: world map, the gate's chapter in
// the carousel, its gate screen; the back keys then walk the same way home.
void walkToGateScreen(VqMainUi* root, unsigned gateId)
{
    VqLocalCopyInfo* copy = VqDBManager::sharedDBManager()->getLocalCopyByGateId(gateId);
    if (!copy) {
        engine::log("scene flow: gate %u belongs to no chapter; the fight starts over the home screen", gateId);
        return;
    }
    const COPY_LOCAL_INFO& chapter = *copy->getLocalInfo();
    if (VqMapUi* map = VqMapUi::getInstance()) {
        map->setContainer(root);
        root->pushNode(map);
    }
    if (VqCopyUi* carousel = VqCopyUi::getInstance()) {
        carousel->setContainer(root);
        carousel->setMapId(static_cast<unsigned>(chapter.mSceneId));
        root->pushNode(carousel);
    }
    if (VqGateUi* gates = VqGateUi::getInstance()) {
        gates->setCopyId(static_cast<unsigned>(chapter.mId));
        gates->setContainer(root);
        root->pushNode(gates);
    }
}

// A fight needs its battlefield: without its map it would have no roads, so no monster, and be
// won at once.
bool battleMapIsReadable()
{
    VqLocalGateInfo* gate = VqGameManager::sharedGameManager()->getGateInfo();
    if (!gate) return true;   // the battle says that the gate has no record
    const std::string path = VqResourcePaths::battleMap(gate->getLocalInfo()->mMapId);
    if (VqMap::getInstance(path.c_str())) return true;
    engine::log("the fight of gate %u does not start: its battle map %s cannot be read", VqGameManager::sharedGameManager()->getGateId(),
                path.c_str());
    return false;
}

}   // namespace

namespace VqSceneFlow {

void openPreGame(unsigned gateId)
{
    engine::Director::shared()->pushScene(newPreGameScene(gateId));
}

bool startFight()
{
    if (!battleMapIsReadable()) {
        vqShowShortTip(VqResourcePaths::kMapUnreadableTip);
        return false;
    }
    engine::Director::shared()->replaceScene(VqGameScene::getInstance());
    return true;
}

void openPreGameAgain()
{
    engine::Director::shared()->replaceScene(newPreGameScene(0));
}

void backToMenu()
{
    engine::Director::shared()->popScene();
}

void showChapterOfChosenGate(VqMainUi* root)
{
    auto* gates = root ? dynamic_cast<VqGateUi*>(root->getCurrentNode()) : nullptr;
    if (!gates) return;
    // Only the gate after the shown chapter's last one: "next" on that gate's victory chose it.
    VqLocalCopyInfo* shown = VqDBManager::sharedDBManager()->getLocalCopyInfoById(static_cast<int>(gates->getCopyId()));
    const unsigned gateId = VqGameManager::sharedGameManager()->getGateId();
    if (!shown || gateId != unsigned(shown->getLocalInfo()->mLastGateId) + 1) return;
    VqLocalCopyInfo* copy = VqDBManager::sharedDBManager()->getLocalCopyByGateId(gateId);
    if (!copy) return;
    while (root->getStackSize() > 0) root->popNode();   // down to the home screen
    walkToGateScreen(root, gateId);
}

void startFightFromLaunch(unsigned gateId)
{
    engine::Director& director = *engine::Director::shared();
    engine::Scene* menu = VqMainUi::scene();
    if (VqMainUi* root = menuRootOf(menu)) walkToGateScreen(root, gateId);
    if (director.sceneCount() == 0)
        director.runWithScene(menu);
    else
        director.replaceScene(menu);
    VqGameManager::sharedGameManager()->setGateId(gateId);
    if (battleMapIsReadable()) {
        director.pushScene(VqGameScene::getInstance());
        return;
    }
    engine::Scene* preGame = newPreGameScene(gateId);
    vqShowShortTip(VqResourcePaths::kMapUnreadableTip, preGame);
    director.pushScene(preGame);
}

}   // namespace VqSceneFlow
