#include "GameApplication.h"

#include "app/VqAppDelegate.h"
#include "app/VqGameManager.h"
#include "app/VqNodeContainer.h"
#include "app/VqSceneFlow.h"
#include "battle/VqGameScene.h"
#include "battle/screens/VqResultScreens.h"
#include "data/VqDBManager.h"
#include "engine/scene/Scene.h"

namespace desktop {

std::unique_ptr<engine::Application> createGameApplication(unsigned launchGate)
{
    auto application = std::make_unique<VqAppDelegate>();
    application->setLaunchGate(launchGate);
    return application;
}

bool isKnownGate(unsigned gateId)
{
    for (const auto& gate : VqDBManager::sharedDBManager()->getLocalArray<VqLocalGateInfo>())
        if (gate->getLocalInfo() && static_cast<unsigned>(gate->getLocalInfo()->mId) == gateId) return true;
    return false;
}

std::vector<unsigned> campaignGates()
{
    std::vector<unsigned> gates;
    for (const auto& gate : VqDBManager::sharedDBManager()->getLocalArray<VqLocalGateInfo>())
        if (gate->getLocalInfo()) gates.push_back(static_cast<unsigned>(gate->getLocalInfo()->mId));
    return gates;
}

void startAnotherFight(unsigned gateId)
{
    vqLeaveResult();
    VqGameManager::sharedGameManager()->setGateId(gateId);
    VqSceneFlow::openPreGameAgain();
    VqSceneFlow::startFight();
}

engine::Node* currentScreenOf(engine::Node& rootLayer)
{
    if (auto* container = dynamic_cast<VqNodeContainer*>(&rootLayer)) return container->getCurrentNode();
    return nullptr;
}

std::optional<VqFightView> fightViewOf(engine::Scene* runningScene)
{
    if (!runningScene) return std::nullopt;
    for (engine::Node* child : runningScene->getChildren())
        if (auto* battle = dynamic_cast<VqGameScene*>(child)) return battle->view();
    return std::nullopt;
}

} // namespace desktop
