#include "engine/audio/RecordingBackend.h"

namespace engine {

namespace {
AudioCall call(AudioCall::Kind kind, const std::string& path = {})
{
    AudioCall c;
    c.kind = kind;
    c.path = path;
    return c;
}
} // namespace

void RecordingBackend::playMusic(const std::string& path, bool loop, float volume)
{
    AudioCall c = call(AudioCall::Kind::PlayMusic, path);
    c.loop = loop;
    c.volume = volume;
    m_calls.push_back(c);
    m_music = path;
    m_musicPaused = false;
}

void RecordingBackend::stopMusic(bool releaseData)
{
    AudioCall c = call(AudioCall::Kind::StopMusic);
    c.releaseData = releaseData;
    m_calls.push_back(c);
    m_music.clear();
    m_musicPaused = false;
}

void RecordingBackend::pauseMusic()
{
    m_calls.push_back(call(AudioCall::Kind::PauseMusic));
    if (!m_music.empty()) m_musicPaused = true;
}

void RecordingBackend::resumeMusic()
{
    m_calls.push_back(call(AudioCall::Kind::ResumeMusic));
    m_musicPaused = false;
}


void RecordingBackend::setMusicVolume(float volume)
{
    AudioCall c = call(AudioCall::Kind::MusicVolume);
    c.volume = volume;
    m_calls.push_back(c);
}

unsigned RecordingBackend::playEffect(const std::string& path, bool loop, float volume)
{
    AudioCall c = call(AudioCall::Kind::PlayEffect, path);
    c.loop = loop;
    c.volume = volume;
    c.effectId = m_nextEffectId++;
    m_calls.push_back(c);
    return c.effectId;
}

void RecordingBackend::stopEffect(unsigned effectId)
{
    AudioCall c = call(AudioCall::Kind::StopEffect);
    c.effectId = effectId;
    m_calls.push_back(c);
}

void RecordingBackend::stopAllEffects() { m_calls.push_back(call(AudioCall::Kind::StopAllEffects)); }

void RecordingBackend::pauseAllEffects()
{
    m_calls.push_back(call(AudioCall::Kind::PauseAllEffects));
    m_effectsPaused = true;
}

void RecordingBackend::resumeAllEffects()
{
    m_calls.push_back(call(AudioCall::Kind::ResumeAllEffects));
    m_effectsPaused = false;
}

void RecordingBackend::preloadEffect(const std::string& path)
{
    m_calls.push_back(call(AudioCall::Kind::PreloadEffect, path));
    m_preloaded.insert(path);
}

void RecordingBackend::unloadEffect(const std::string& path)
{
    m_calls.push_back(call(AudioCall::Kind::UnloadEffect, path));
    m_preloaded.erase(path);
}

void RecordingBackend::setEffectsVolume(float volume)
{
    AudioCall c = call(AudioCall::Kind::EffectsVolume);
    c.volume = volume;
    m_calls.push_back(c);
}

std::vector<AudioCall> RecordingBackend::callsOf(AudioCall::Kind kind) const
{
    std::vector<AudioCall> result;
    for (const AudioCall& c : m_calls)
        if (c.kind == kind) result.push_back(c);
    return result;
}

void RecordingBackend::clear() { m_calls.clear(); }

} // namespace engine
