#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One call that reached the audio backend, as the recorder saw it.
struct AudioCall {
    enum class Kind {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PauseAllEffects,
        ResumeAllEffects,
        PreloadEffect,
        UnloadEffect,
        EffectsVolume,
    };
    Kind kind = Kind::PlayMusic;
    std::string path;           // plays, preload, unload
    bool loop = false;          // plays
    float volume = 0;           // plays and volume changes
    unsigned effectId = 0;      // effect plays and stops
    bool releaseData = false;   // stop music
};

// The files played as music and as effects, in order, each play a small index into the distinct
// names: what a long headless run needs to report, at four bytes a play.
struct AudioPlayLog {
    std::vector<std::string> names;   // distinct paths, in order of first play
    std::vector<uint32_t> music;      // indices into names
    std::vector<uint32_t> effects;

    uint32_t indexOf(const std::string& path);
};

// A backend without a device: keeps the plays, every call in order unless told to keep plays only
// (a long headless run), and the state a device would have (the music track, paused or not,
// preloaded effects), so tests and headless runs can read it.
class RecordingBackend : public AudioBackend {
public:
    enum class Keep { EveryCall, PlaysOnly };
    explicit RecordingBackend(Keep keep = Keep::EveryCall) : m_keep(keep) {}

    // Music
    void playMusic(const std::string& path, bool loop, float volume) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return !m_music.empty() && !m_musicPaused; }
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

    // What was recorded
    const AudioPlayLog& plays() const { return m_plays; }
    const std::vector<AudioCall>& calls() const { return m_calls; }   // empty when keeping plays only
    std::vector<AudioCall> musicPlays() const { return callsOf(AudioCall::Kind::PlayMusic); }
    std::vector<AudioCall> effectPlays() const { return callsOf(AudioCall::Kind::PlayEffect); }
    std::vector<AudioCall> callsOf(AudioCall::Kind kind) const;
    const std::string& currentMusic() const { return m_music; }   // empty when stopped
    bool isMusicPaused() const { return m_musicPaused; }
    bool areEffectsPaused() const { return m_effectsPaused; }
    bool isPreloaded(const std::string& path) const { return m_preloaded.count(path) != 0; }
    void clear();   // forgets the calls and plays, keeps the state

private:
    void record(const AudioCall& call);

    Keep m_keep;
    AudioPlayLog m_plays;
    std::vector<AudioCall> m_calls;
    std::string m_music;
    bool m_musicPaused = false;
    bool m_effectsPaused = false;
    unsigned m_nextEffectId = 1;
    std::set<std::string> m_preloaded;
};

}   // namespace engine
