/*
 * Reaches the game's shared managers and screen classes on behalf of the host, which gets back
 * plain values, engine pointers or a fight view. No state is kept here: every answer is read
 * afresh from a manager or from the direct children of the running scene, whose kinds are told
 * apart by dynamic_cast. The fight queries build on each other, the stricter one filtering what
 * the looser one finds.
 */
#include "GameApplication.h"

#include "app/VqAppDelegate.h"
#include "app/VqGameManager.h"
#include "app/VqLanguageSetting.h"
#include "app/VqNodeContainer.h"
#include "app/VqSceneFlow.h"
#include "app/VqSoundManager.h"
#include "battle/VqFightPreloader.h"
#include "battle/VqGameScene.h"
#include "battle/screens/VqResultScreens.h"
#include "data/VqDBManager.h"
#include "menu/VqCopyUi.h"
#include "profile/VqSaveFile.h"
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
    // An entry without local info never matches; campaignGates skips such entries too, so both
    // functions agree on which gates exist.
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
    // The gate is set before the pre-game scene opens and the fight starts, so the manager already
    // holds the new id when both run.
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

std::optional<VqFightView> liveFightOf(engine::Scene* runningScene)
{
    std::optional<VqFightView> view = fightViewOf(runningScene);
    // Nothing can thus mean no battle at all, or a battle that takes no aiming at the moment.
    if (view && (!vqPhaseAllows(view->phase, VqFightAct::Aim) || view->overlayShown)) return std::nullopt;
    return view;
}

bool showsChapterCarousel(engine::Scene* runningScene)
{
    if (!runningScene) return false;
    for (engine::Node* child : runningScene->getChildren()) {
        auto* container = dynamic_cast<VqNodeContainer*>(child);
        // A container with no current node counts as not showing the carousel, since a cast of
        // null gives null.
        if (container && dynamic_cast<VqCopyUi*>(container->getCurrentNode())) return true;
    }
    return false;
}

void setPreloadsFights(bool preload)
{
    VqFightPreloader::setEnabled(preload);
}

std::string gameLanguage()
{
    return vqLanguageCode(VqLanguageSetting::current());
}

void setGameLanguage(const std::string& code)
{
    // An unknown code selects Chinese; it does not keep the current language.
    VqLanguageSetting::apply(vqLanguageFromCode(code).value_or(VqLanguage::Chinese));
}

void setSavesInBackground(bool background)
{
    VqSaveFile::shareSaveFile()->setWritesInBackground(background);
}

SoundSwitches soundSwitches()
{
    const VqSoundManager* sound = VqSoundManager::shareSoundManager();
    // Volumes shrink to on or off here: 0.3 reads as on, and handing that back to setSoundSwitches
    // makes it 1.0.
    return {sound->getMusicValue() > 0, sound->getEffValue() > 0};
}

void setSoundSwitches(SoundSwitches switches)
{
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    sound->setMusicValue(switches.music ? 1.0f : 0.0f);
    sound->setEffValue(switches.effects ? 1.0f : 0.0f);
}

}   // namespace desktop
