#include "app/VqAppDelegate.h"

#include "app/VqHostBridge.h"
#include "app/VqLanguageSetting.h"
#include "app/VqMainUi.h"
#include "app/VqSceneFlow.h"
#include "app/VqSoundManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "profile/VqSaveFile.h"
#include "ui/VqShortTip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"

bool VqAppDelegate::applicationDidFinishLaunching()
{
    engine::Director& director = *engine::Director::shared();
    director.setDesignResolutionSize({800, 480});
    director.setAnimationInterval(1.0 / 60);
    // The language the host chose before launch (Chinese unless it chose another).
    VqLanguageSetting::apply(VqLanguageSetting::current());
    // A save that did not reach the disk is the player's to know; the game plays on.
    VqSaveFile::setFailureNotice([] { vqShowShortTip(VqResourcePaths::kSaveFailedTip); });

    // The host's music switch decides both the music and the effects for the whole run.
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    const float volume = androidMusic() ? 1.0f : 0.0f;
    sound->setMusicValue(volume);
    sound->setEffValue(volume);
    sound->init();
    sound->playMusicById(VqSound::kMenuMusic);

    director.runWithScene(VqMainUi::scene());
    if (m_launchGate != 0) VqSceneFlow::startFightFromLaunch(m_launchGate);
    return true;
}

void VqAppDelegate::applicationDidEnterBackground()
{
    engine::Director::shared()->stopAnimation();
    engine::AudioEngine::shared().pauseBackgroundMusic();
    engine::AudioEngine::shared().pauseAllEffects();
}

void VqAppDelegate::applicationWillEnterForeground()
{
    engine::Director::shared()->startAnimation();
    engine::AudioEngine::shared().resumeBackgroundMusic();
    engine::AudioEngine::shared().resumeAllEffects();
}
