#pragma once
#include <string>

namespace engine {

// Where sounds go: a device (SDL_mixer) or a recorder that tests read. Paths arrive already
// resolved through the file utilities; volumes are in [0, 1].
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Background music: one track at a time; a new one replaces the playing one.
    virtual void playMusic(const std::string& path, bool loop, float volume) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    // Effects: each play gets an id (never 0; 0 means nothing plays).
    virtual unsigned playEffect(const std::string& path, bool loop, float volume) = 0;
    virtual void stopEffect(unsigned effectId) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}   // namespace engine
