#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The game's audio: background music and effects by resource path (resolved through FileUtils).
// Owns its backend; a recording backend until the host installs a device.
class AudioEngine {
public:
    static AudioEngine& shared();
    static void reset();   // tests: a fresh recording backend, full volumes

    void setBackend(std::unique_ptr<AudioBackend> backend);   // null installs a recording backend
    AudioBackend& backend() { return *m_backend; }

    // Background music
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);   // clamped to [0, 1]
    float getBackgroundMusicVolume() const { return m_musicVolume; }

    // Effects
    unsigned playEffect(const std::string& path, bool loop = false);   // 0 when nothing plays
    void stopEffect(unsigned effectId);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    void setEffectsVolume(float volume);   // clamped to [0, 1]; playing effects follow
    float getEffectsVolume() const { return m_effectsVolume; }

private:
    AudioEngine();

    std::unique_ptr<AudioBackend> m_backend;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

}   // namespace engine
