#include "menu/VqSetUpUi.h"

#include "ui/VqCreate.h"
#include "app/VqLanguageSetting.h"
#include "app/VqSoundManager.h"
#include "menu/VqHomeUi.h"
#include "data/VqSoundIds.h"
#include "data/VqResourcePaths.h"

namespace {
constexpr const char* kSource = "Classes/menu/VqSetUpUi";

void setShown(engine::Node* node, bool shown)
{
    if (node) node->setVisible(shown);
}
} // namespace

VqSetUpUi* VqSetUpUi::create()
{
    return vqCreate(new VqSetUpUi());
}

VqSetUpUi* VqSetUpUi::getInstance()
{
    return vqReadScreen<VqSetUpUi, VqSetUpUiLoader>("VqSetUpUi", VqResourcePaths::kSetUpLayout);
}

bool VqSetUpUi::init()
{
    if (!engine::Layer::init()) return false;
    vqClaimEveryTouch(this, kTouchPriority);
    return true;
}

void VqSetUpUi::showDialog(engine::Node* parent)
{
    vqShowDialog(this, parent);
}

engine::MenuHandler VqSetUpUi::resolveMenuHandler(engine::Ref*, const std::string& handlerName)
{
    return vqFindHandler<VqSetUpUi>(handlerName, {
        {"onOpenMusicEvent", &VqSetUpUi::onOpenMusicEvent},
        {"onCloseMusicEvent", &VqSetUpUi::onCloseMusicEvent},
        {"onOpenSoundEvent", &VqSetUpUi::onOpenSoundEvent},
        {"onCloseSoundEvent", &VqSetUpUi::onCloseSoundEvent},
        {"onLanguageEvent", &VqSetUpUi::onLanguageEvent},
        {"onReturnEvent", &VqSetUpUi::onReturnEvent},
    });
}

bool VqSetUpUi::bindLayoutMember(engine::Ref*, const std::string& name, engine::Node* node)
{
    return vqBindMember(name, "pMenu", node, pMenu, kSource, __LINE__) ||
           vqBindMember(name, "pMusicCloseButton", node, pMusicCloseButton, kSource, __LINE__) ||
           vqBindMember(name, "pMusicOpenButton", node, pMusicOpenButton, kSource, __LINE__) ||
           vqBindMember(name, "pSoundCloseButton", node, pSoundCloseButton, kSource, __LINE__) ||
           vqBindMember(name, "pSoundOpenButton", node, pSoundOpenButton, kSource, __LINE__);
}

void VqSetUpUi::onLayoutLoaded(engine::Node*)
{
    showSwitches();
}

void VqSetUpUi::showSwitches()
{
    // The "close" button of a switch is the one shown while it is on: pressing it switches off.
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    const bool effectsOn = sound->getEffValue() > 0;
    setShown(pSoundCloseButton, effectsOn);
    setShown(pSoundOpenButton, !effectsOn);
    const bool musicOn = sound->getMusicValue() > 0;
    setShown(pMusicCloseButton, musicOn);
    setShown(pMusicOpenButton, !musicOn);
}

// The click plays before each switch changes: turning effects off still clicks, turning them on
// is silent.
void VqSetUpUi::onOpenMusicEvent(engine::Ref*)
{
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    sound->playEffById(VqSound::kClick);
    setShown(pMusicOpenButton, true);
    setShown(pMusicCloseButton, false);
    sound->setMusicValue(0.0f);
    sound->pauseMusic();
}

void VqSetUpUi::onCloseMusicEvent(engine::Ref*)
{
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    sound->playEffById(VqSound::kClick);
    setShown(pMusicCloseButton, true);
    setShown(pMusicOpenButton, false);
    sound->setMusicValue(1.0f);
    sound->resumeMusic();
}

void VqSetUpUi::onOpenSoundEvent(engine::Ref*)
{
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    sound->playEffById(VqSound::kClick);
    setShown(pSoundOpenButton, true);
    setShown(pSoundCloseButton, false);
    sound->setEffValue(0.0f);
}

void VqSetUpUi::onCloseSoundEvent(engine::Ref*)
{
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    sound->playEffById(VqSound::kClick);
    setShown(pSoundCloseButton, true);
    setShown(pSoundOpenButton, false);
    sound->setEffValue(1.0f);
}

void VqSetUpUi::onLanguageEvent(engine::Ref*)
{
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
    const bool english = VqLanguageSetting::current() == VqLanguage::English;
    VqLanguageSetting::apply(english ? VqLanguage::Chinese : VqLanguage::English);
    engine::Node* parent = getParent();
    if (!parent) return;
    const int z = getZOrder();
    vqKeepUntilTickEnds(this);
    removeFromParentAndCleanup(true);
    // The home screen beneath is read again too: it stays at the bottom of its container's stack,
    // so no later screen would bring it back in the new language.
    auto* home = dynamic_cast<VqHomeUi*>(parent);
    VqNodeContainer* container = home ? home->getContainer() : nullptr;
    if (container && container->getCurrentNode() == home) {
        if (VqHomeUi* fresh = VqHomeUi::getInstance()) {
            vqKeepUntilTickEnds(home);
            fresh->setContainer(container);
            container->replaceNode(fresh);
            parent = fresh;
        }
    }
    // The dialog is read again from its layout, in the new language, where it stood.
    if (VqSetUpUi* again = getInstance()) parent->addChild(again, z);
}

void VqSetUpUi::onBackKeyEvent()
{
    onReturnEvent(this);
}

void VqSetUpUi::onReturnEvent(engine::Ref*)
{
    engine::Ptr<VqSetUpUi> keepAlive(this);
    removeFromParentAndCleanup(true);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kClick);
}
