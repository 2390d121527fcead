/*
 * Stands in for an audio device by writing down what it is asked to do. A playback request becomes
 * an AudioCall and goes through record(), which files plays in the compact log and, when every
 * call is kept, stores the whole call as well. The method then updates the matching state, if
 * there is any: volume changes and effect stops are recorded only. callsOf() filters the kept
 * calls, so it finds nothing when only plays are kept.
 */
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
}   // namespace

// Returns the position of the path in names and appends it when it is new. With names {a, b},
// asking for a gives 0, while asking for c appends it and gives 2. Earlier indices stay valid
// because names are only added at the end.
uint32_t AudioPlayLog::indexOf(const std::string& path)
{
    // A game plays a few dozen distinct files: a walk beats a second copy of every name in a map.
    for (std::size_t i = names.size(); i-- > 0;)
        if (names[i] == path) return uint32_t(i);
    names.push_back(path);
    return uint32_t(names.size() - 1);
}

void RecordingBackend::record(const AudioCall& call)
{
    if (call.kind == AudioCall::Kind::PlayMusic) m_plays.music.push_back(m_plays.indexOf(call.path));
    if (call.kind == AudioCall::Kind::PlayEffect) m_plays.effects.push_back(m_plays.indexOf(call.path));
    if (m_keep == Keep::EveryCall) m_calls.push_back(call);
}

void RecordingBackend::playMusic(const std::string& path, bool loop, float volume)
{
    AudioCall c = call(AudioCall::Kind::PlayMusic, path);
    c.loop = loop;
    c.volume = volume;
    record(c);
    m_music = path;
    m_musicPaused = false;
}

void RecordingBackend::stopMusic(bool releaseData)
{
    AudioCall c = call(AudioCall::Kind::StopMusic);
    c.releaseData = releaseData;
    record(c);
    m_music.clear();
    m_musicPaused = false;
}

void RecordingBackend::pauseMusic()
{
    record(call(AudioCall::Kind::PauseMusic));
    // A pause without a track is recorded but leaves the flag off, so a later playMusic() or query
    // does not see a pause of nothing.
    if (!m_music.empty()) m_musicPaused = true;
}

void RecordingBackend::resumeMusic()
{
    record(call(AudioCall::Kind::ResumeMusic));
    m_musicPaused = false;
}

void RecordingBackend::setMusicVolume(float volume)
{
    AudioCall c = call(AudioCall::Kind::MusicVolume);
    c.volume = volume;
    record(c);
}

unsigned RecordingBackend::playEffect(const std::string& path, bool loop, float volume)
{
    AudioCall c = call(AudioCall::Kind::PlayEffect, path);
    c.loop = loop;
    c.volume = volume;
    // Ids start at 1 because 0 means that nothing played. clear() does not restart the count.
    c.effectId = m_nextEffectId++;
    record(c);
    return c.effectId;
}

void RecordingBackend::stopEffect(unsigned effectId)
{
    AudioCall c = call(AudioCall::Kind::StopEffect);
    c.effectId = effectId;
    record(c);
}

void RecordingBackend::stopAllEffects()
{
    record(call(AudioCall::Kind::StopAllEffects));
}

void RecordingBackend::pauseAllEffects()
{
    record(call(AudioCall::Kind::PauseAllEffects));
    m_effectsPaused = true;
}

void RecordingBackend::resumeAllEffects()
{
    record(call(AudioCall::Kind::ResumeAllEffects));
    m_effectsPaused = false;
}

void RecordingBackend::preloadEffect(const std::string& path)
{
    record(call(AudioCall::Kind::PreloadEffect, path));
    m_preloaded.insert(path);
}

void RecordingBackend::unloadEffect(const std::string& path)
{
    record(call(AudioCall::Kind::UnloadEffect, path));
    m_preloaded.erase(path);
}

void RecordingBackend::setEffectsVolume(float volume)
{
    AudioCall c = call(AudioCall::Kind::EffectsVolume);
    c.volume = volume;
    record(c);
}

std::vector<AudioCall> RecordingBackend::callsOf(AudioCall::Kind kind) const
{
    std::vector<AudioCall> result;
    for (const AudioCall& c : m_calls)
        if (c.kind == kind) result.push_back(c);
    return result;
}

void RecordingBackend::clear()
{
    m_calls.clear();
    // Names and indices are dropped together, since an index means nothing without its name.
    m_plays = {};
}

}   // namespace engine
