/*
 * Plays music and effects through SDL_mixer. open() starts the audio device first and only then
 * creates the object, whose destructor shuts everything down again. Music is one loaded track,
 * reused while the path stays the same; effects are chunks cached by path, loaded at the first
 * play or preload and kept until unloaded. m_channelEffect ties each effect id to the channel it
 * went to, which is how stopEffect() finds it.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 16;

// Scales 0 to 1 onto SDL_mixer's 0 to 128. The cast cuts off the fraction, so the added half
// rounds to the nearest step: 0.3 gives 38.4, then 38.9, then 38. The range is not checked here.
int mixerVolume(float volume)
{
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

// While it lives, standard error goes nowhere. The sound drivers SDL tries print their own
// complaints there on a machine without a sound card (ALSA a dozen lines); the one line logged
// after the attempt says what matters.
class QuietStandardError {
public:
    QuietStandardError()
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        // Redirects only when the original was saved, since it could not be put back otherwise.
        // dup2 makes its own reference, so the extra descriptor can be closed at once.
        if (m_saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietStandardError()
    {
        if (m_saved < 0) return;
        // Flushed while still redirected, so that leftover driver output is dropped instead of
        // appearing after the restore.
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved = -1;
};

// Starts SDL's audio and opens the device; the reason in `error` when either fails.
bool openDevice(std::string& error)
{
    // Lives until the function returns, so it covers the failure paths too. The reason travels out
    // as text, and open() logs it once standard error is back.
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio device (") + SDL_GetError() + ")";
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("cannot open the audio device (") + Mix_GetError() + ")";
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
}   // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open()
{
    std::string error;
    if (!openDevice(error)) {
        log("audio: %s; sounds are off", error.c_str());
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend);
    // One slot per mixer channel; 0 marks a channel that has played no effect yet.
    backend->m_channelEffect.assign(kChannels, 0);
    return backend;
}

SdlMixerBackend::~SdlMixerBackend()
{
    // Playback stops before the data it reads is freed, and the data is freed before the device
    // closes.
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& entry : m_chunks) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::logOnce(const std::string& path, const char* what)
{
    // insert() tells whether the path is new, so later failures of the same path stay silent.
    // Music and sounds share this set.
    if (m_failedPaths.insert(path).second) log("audio: cannot load %s: %s (%s)", what, path.c_str(), Mix_GetError());
}

void SdlMixerBackend::freeMusic()
{
    if (!m_music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
    m_musicPath.clear();
}

void SdlMixerBackend::playMusic(const std::string& path, bool loop, float volume)
{
    // The same path restarts the loaded track without reading the file again. For another path the
    // old track is freed first, so a failed load leaves no music at all, and the next request
    // tries the file again.
    if (!m_music || m_musicPath != path) {
        freeMusic();
        m_music = Mix_LoadMUS(path.c_str());
        if (!m_music) {
            logOnce(path, "music");
            return;
        }
        m_musicPath = path;
    }
    Mix_VolumeMusic(mixerVolume(volume));
    // For music the count is the number of plays: 1 plays once, -1 repeats without end.
    Mix_PlayMusic(m_music, loop ? -1 : 1);
}

void SdlMixerBackend::stopMusic(bool releaseData)
{
    Mix_HaltMusic();
    if (releaseData) freeMusic();
}

void SdlMixerBackend::pauseMusic()
{
    Mix_PauseMusic();
}
void SdlMixerBackend::resumeMusic()
{
    Mix_ResumeMusic();
}
bool SdlMixerBackend::isMusicPlaying() const
{
    // SDL_mixer counts paused music as playing, hence the second test.
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}
void SdlMixerBackend::setMusicVolume(float volume)
{
    Mix_VolumeMusic(mixerVolume(volume));
}

// Returns the cached chunk or loads it. A failed load is not cached, so each later request tries
// the file again. The cache owns the chunk; callers must not free it.
Mix_Chunk* SdlMixerBackend::chunkFor(const std::string& path)
{
    auto found = m_chunks.find(path);
    if (found != m_chunks.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        logOnce(path, "sound");
        return nullptr;
    }
    m_chunks[path] = chunk;
    return chunk;
}

unsigned SdlMixerBackend::playEffect(const std::string& path, bool loop, float volume)
{
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return 0;
    // Here the count is extra repeats, unlike for music: 0 plays once. Channel -1 asks for the
    // first free one.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;   // every channel busy: the effect is dropped
    // Volume belongs to the channel, which may still carry the level of an earlier effect.
    Mix_Volume(channel, mixerVolume(volume));
    const unsigned id = m_nextEffectId++;
    // After the largest unsigned value the counter wraps to 0, which is reserved for "nothing
    // played".
    if (m_nextEffectId == 0) m_nextEffectId = 1;
    m_channelEffect[channel] = id;
    return id;
}

void SdlMixerBackend::stopEffect(unsigned effectId)
{
    if (effectId == 0) return;
    // A slot keeps its id after the effect has ended, so Mix_Playing() is asked as well. Once the
    // channel is reused, the old id matches nothing.
    for (int channel = 0; channel < kChannels; ++channel)
        if (m_channelEffect[channel] == effectId && Mix_Playing(channel)) Mix_HaltChannel(channel);
}

void SdlMixerBackend::stopAllEffects()
{
    Mix_HaltChannel(-1);
}
void SdlMixerBackend::pauseAllEffects()
{
    Mix_Pause(-1);
}
void SdlMixerBackend::resumeAllEffects()
{
    Mix_Resume(-1);
}
void SdlMixerBackend::preloadEffect(const std::string& path)
{
    chunkFor(path);
}

void SdlMixerBackend::unloadEffect(const std::string& path)
{
    auto found = m_chunks.find(path);
    if (found == m_chunks.end()) return;
    // A chunk still playing on a channel must be stopped before it is freed.
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_GetChunk(channel) == found->second) Mix_HaltChannel(channel);
    Mix_FreeChunk(found->second);
    m_chunks.erase(found);
}

void SdlMixerBackend::setEffectsVolume(float volume)
{
    Mix_Volume(-1, mixerVolume(volume));
}

}   // namespace engine
