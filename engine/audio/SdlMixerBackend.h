#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Plays through SDL_mixer. Owns the audio device, the loaded music track and the effect chunks.
// A file that cannot be loaded logs one line (once per path) and plays nothing.
class SdlMixerBackend : public AudioBackend {
public:
    static std::unique_ptr<SdlMixerBackend> open();   // null (and one log line) without a device
    ~SdlMixerBackend() override;

    // Music
    void playMusic(const std::string& path, bool loop, float volume) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    // Effects
    unsigned playEffect(const std::string& path, bool loop, float volume) override;
    void stopEffect(unsigned effectId) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;

private:
    SdlMixerBackend() = default;
    Mix_Chunk* chunkFor(const std::string& path);
    void logOnce(const std::string& path, const char* what);
    void freeMusic();

    Mix_Music* m_music = nullptr;
    std::string m_musicPath;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::vector<unsigned> m_channelEffect;   // which effect id each mixer channel last played
    unsigned m_nextEffectId = 1;
    std::set<std::string> m_failedPaths;
};

}   // namespace engine
