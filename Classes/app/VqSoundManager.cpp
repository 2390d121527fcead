/*
 * Turns sound ids into file paths through the sound table and hands them to the audio engine. The
 * by-id methods resolve the path and pass it to playMusic or playEff, which check the on/off
 * values, so sounds started directly by path obey them too. The priority filter applies only to
 * effects played by id.
 */
#include "app/VqSoundManager.h"

#include <cmath>
#include <cstring>
#include <string>

#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"

namespace {

engine::Ptr<VqSoundManager>& instance()
{
    static engine::Ptr<VqSoundManager> manager;
    return manager;
}

constexpr unsigned kPriorityIds[] = {VqSound::kWin,     VqSound::kLose,      VqSound::kStrike,    VqSound::kBombDrop,  VqSound::kRevival,
                                     VqSound::kHurtCry, VqSound::kWaveAlarm, VqSound::kGirlLands, VqSound::kGirlFalls, VqSound::kRageFull};
constexpr unsigned kBattleMusic[] = {VqSound::kBattleMusicA, VqSound::kBattleMusicB};

// "sound/<file>" of the record, or empty when the table has no such id (the registry logged it).
std::string soundPath(unsigned id)
{
    VqLocalSoundInfo* sound = VqDBManager::sharedDBManager()->getLocalSoundInfoById(int(id));
    if (!sound) return {};
    const SOUND_LOCAL_INFO* record = sound->getLocalInfo();
    // strnlen stops at the field's size, since a name that fills the whole field has no
    // terminator.
    return VqResourcePaths::soundFile(std::string(record->mFileName, strnlen(record->mFileName, sizeof record->mFileName)).c_str());
}

}   // namespace

VqSoundManager* VqSoundManager::shareSoundManager()
{
    if (!instance()) {
        instance() = engine::autoreleased(new VqSoundManager());
        instance()->init();
    }
    return instance().get();
}

void VqSoundManager::reset()
{
    instance() = nullptr;
}

// Engine volumes go to full whatever the on/off values say; silence comes from playMusic and
// playEff not starting a sound, so calling this again does not undo a mute.
bool VqSoundManager::init()
{
    engine::AudioEngine::shared().setBackgroundMusicVolume(1.0f);
    engine::AudioEngine::shared().setEffectsVolume(1.0f);
    return true;
}

bool VqSoundManager::isOn(float value)
{
    // The values act as switches, not levels: 0.3 and 1.0 both count as on, and neither is passed
    // on to the engine.
    return std::fabs(value) > 1e-6f;
}

bool VqSoundManager::isPriorityId(unsigned id)
{
    for (unsigned priority : kPriorityIds)
        if (priority == id) return true;
    return false;
}

void VqSoundManager::playMusicById(unsigned id)
{
    const std::string path = soundPath(id);
    if (!path.empty()) playMusic(path.c_str());
}

void VqSoundManager::playEffById(unsigned id)
{
    // Filtered effects are dropped before the table lookup.
    if (mPriorityMode && !isPriorityId(id)) return;
    const std::string path = soundPath(id);
    if (!path.empty()) playEff(path.c_str());
}

void VqSoundManager::playMusic(const char* path)
{
    // The value is read only when a track starts, so changing it does not silence music already
    // playing.
    if (!isOn(mMusicValue)) return;
    engine::AudioEngine::shared().playBackgroundMusic(engine::FileUtils::shared().fullPathForFilename(path), true);
}

void VqSoundManager::playEff(const char* path)
{
    if (!isOn(mEffValue)) return;
    engine::AudioEngine::shared().playEffect(engine::FileUtils::shared().fullPathForFilename(path), false);
}

void VqSoundManager::stopEff()
{
    engine::AudioEngine::shared().stopAllEffects();
}

void VqSoundManager::unloadEff(const char* path)
{
    engine::AudioEngine::shared().unloadEffect(engine::FileUtils::shared().fullPathForFilename(path));
}

void VqSoundManager::stopMusic(bool release)
{
    engine::logDebug("stopMusic ...... in...");
    engine::AudioEngine::shared().stopBackgroundMusic(release);
}

// Stops the track without asking for its release. No position is remembered, because resumeMusic
// starts a battle track afresh.
void VqSoundManager::pauseMusic()
{
    engine::logDebug("pauseMusic ...... in...");
    engine::AudioEngine::shared().stopBackgroundMusic(false);
}

void VqSoundManager::resumeMusic()
{
    engine::logDebug("resumeMusic ...... in...");
    // below(2) gives 0 or 1, an index into the two tracks; a third track would need a larger
    // bound. Going through playMusicById keeps the music switch in force.
    playMusicById(kBattleMusic[engine::Random::shared().below(2)]);
}
