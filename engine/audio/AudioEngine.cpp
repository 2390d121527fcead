/*
 * Passes sound calls on to one exchangeable backend, resolving file paths and limiting volumes on
 * the way. It keeps both volumes itself, so they outlive a change of backend. A RecordingBackend
 * stands in from construction and whenever no other is given, which is why the forwarding methods
 * use the backend without a null check.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/RecordingBackend.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
float clampVolume(float volume)
{
    // NaN compares false with both bounds, so std::clamp would return it unchanged; it counts as
    // silence instead.
    if (std::isnan(volume)) return 0;
    return std::clamp(volume, 0.0f, 1.0f);
}

std::string resolve(const std::string& path)
{
    return FileUtils::shared().fullPathForFilename(path);
}
}   // namespace

AudioEngine& AudioEngine::shared()
{
    static AudioEngine engine;
    return engine;
}

void AudioEngine::reset()
{
    AudioEngine& engine = shared();
    engine.setBackend(nullptr);
    engine.m_musicVolume = 1;
    engine.m_effectsVolume = 1;
}

AudioEngine::AudioEngine() : m_backend(std::make_unique<RecordingBackend>())
{
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend)
{
    m_backend = backend ? std::move(backend) : std::make_unique<RecordingBackend>();
    // The new backend has not seen earlier volume calls, so both stored values are handed over
    // before anything plays on it.
    m_backend->setMusicVolume(m_musicVolume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    m_backend->playMusic(resolve(path), loop, m_musicVolume);
}

void AudioEngine::stopBackgroundMusic(bool releaseData)
{
    m_backend->stopMusic(releaseData);
}
void AudioEngine::pauseBackgroundMusic()
{
    m_backend->pauseMusic();
}
void AudioEngine::resumeBackgroundMusic()
{
    m_backend->resumeMusic();
}
bool AudioEngine::isBackgroundMusicPlaying() const
{
    return m_backend->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    m_musicVolume = clampVolume(volume);
    m_backend->setMusicVolume(m_musicVolume);
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop)
{
    return m_backend->playEffect(resolve(path), loop, m_effectsVolume);
}

void AudioEngine::stopEffect(unsigned effectId)
{
    m_backend->stopEffect(effectId);
}
void AudioEngine::stopAllEffects()
{
    m_backend->stopAllEffects();
}
void AudioEngine::pauseAllEffects()
{
    m_backend->pauseAllEffects();
}
void AudioEngine::resumeAllEffects()
{
    m_backend->resumeAllEffects();
}
void AudioEngine::preloadEffect(const std::string& path)
{
    m_backend->preloadEffect(resolve(path));
}
void AudioEngine::unloadEffect(const std::string& path)
{
    // Resolved just as in preloadEffect, so that the backend gets the same path for both calls.
    m_backend->unloadEffect(resolve(path));
}

void AudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = clampVolume(volume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

}   // namespace engine
