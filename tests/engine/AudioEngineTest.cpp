/*
 * Tests the sound engine at two levels. Most tests use a recording backend, which notes calls
 * instead of making sound, and compare what the engine passed down: resolved paths, loop flags,
 * volumes and effect ids. The engine is one shared object that owns its backend, so the recording
 * fixture installs a new recorder for each test and keeps a bare pointer to read from. The last
 * two tests drive the SDL_mixer backend directly and are skipped when it could not be opened.
 */
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "support/HeadlessFixture.h"

using engine::AudioCall;
using engine::AudioEngine;
using engine::RecordingBackend;

namespace {

const std::string kSounds = OUTPOST_FIXTURES "/audio";

class AudioEngineRecording : public HeadlessFixture {
protected:
    // The pointer is taken before ownership moves to the engine. Installing a backend sends it the
    // current volumes, so the list is cleared afterwards to let each test start from an empty one.
    AudioEngineRecording() : HeadlessFixture(kSounds)
    {
        auto backend = std::make_unique<RecordingBackend>();
        recorder = backend.get();
        AudioEngine::shared().setBackend(std::move(backend));
        recorder->clear();
    }

    AudioEngine& audio = AudioEngine::shared();
    RecordingBackend* recorder = nullptr;
};

TEST_F(AudioEngineRecording, PathsAreResolvedThroughTheSearchPath)
{
    struct Case {
        std::string asked;
        std::string played;
    };
    const std::vector<Case> cases = {
        {"sound/blip.wav", kSounds + "/sound/blip.wav"},
        {"sound/missing.wav", "sound/missing.wav"},   // nothing found: the name goes on as given
    };
    for (const Case& c : cases) {
        recorder->clear();
        audio.playBackgroundMusic(c.asked, true);
        audio.playEffect(c.asked);
        ASSERT_EQ(recorder->musicPlays().size(), 1u) << c.asked;
        ASSERT_EQ(recorder->effectPlays().size(), 1u) << c.asked;
        EXPECT_EQ(recorder->musicPlays()[0].path, c.played);
        EXPECT_EQ(recorder->effectPlays()[0].path, c.played);
    }
}

TEST_F(AudioEngineRecording, EachPlayCarriesItsLoopFlagAndTheVolumeOfThatMoment)
{
    audio.setEffectsVolume(0.5f);
    audio.playEffect("sound/blip.wav");
    audio.setEffectsVolume(0.25f);
    audio.playEffect("sound/blip.wav", true);
    audio.setBackgroundMusicVolume(0.75f);
    audio.playBackgroundMusic("sound/blip.wav", true);
    audio.playBackgroundMusic("sound/blip.wav", false);

    const auto effects = recorder->effectPlays();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_FALSE(effects[0].loop);
    EXPECT_FLOAT_EQ(effects[0].volume, 0.5f);
    EXPECT_TRUE(effects[1].loop);
    EXPECT_FLOAT_EQ(effects[1].volume, 0.25f);
    const auto music = recorder->musicPlays();
    ASSERT_EQ(music.size(), 2u);
    EXPECT_TRUE(music[0].loop);
    EXPECT_FALSE(music[1].loop);
    EXPECT_FLOAT_EQ(music[1].volume, 0.75f);
}

TEST_F(AudioEngineRecording, VolumesStayWithinTheUnitRange)
{
    struct Case {
        float asked;
        float kept;
    };
    // NaN compares false with every number, so plain range checks could let it through; it has to
    // come out as 0.
    const std::vector<Case> cases = {
        {0.3f, 0.3f}, {-1, 0}, {2, 1}, {0, 0}, {1, 1}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        audio.setBackgroundMusicVolume(c.asked);
        // The effects volume is set last, so the last recorded call, checked below, belongs to it.
        // The music volume is checked through its getter alone.
        audio.setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), c.kept) << c.asked;
        // The device hears the kept value, not the asked one.
        EXPECT_FLOAT_EQ(recorder->calls().back().volume, c.kept) << c.asked;
    }
}

TEST_F(AudioEngineRecording, MusicIsPlayingOnlyBetweenPlayOrResumeAndPauseOrStop)
{
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("sound/blip.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("sound/other.ogg", true);   // replaces the track
    EXPECT_EQ(recorder->currentMusic(), "sound/other.ogg");
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();   // nothing to resume after a stop
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // One stop in total: neither replacing the track nor resuming after the stop may record
    // another.
    const auto stops = recorder->callsOf(AudioCall::Kind::StopMusic);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_TRUE(stops[0].releaseData);
}

TEST_F(AudioEngineRecording, EffectIdsAreDistinctAndStopsNameTheirEffect)
{
    const unsigned first = audio.playEffect("sound/blip.wav");
    const unsigned second = audio.playEffect("sound/blip.wav", true);
    // 0 is the answer for an effect that could not be played, so it may not serve as an id.
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    audio.stopEffect(second);
    const auto stops = recorder->callsOf(AudioCall::Kind::StopEffect);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].effectId, second);

    audio.pauseAllEffects();
    EXPECT_TRUE(recorder->areEffectsPaused());
    audio.resumeAllEffects();
    EXPECT_FALSE(recorder->areEffectsPaused());
}

// Each distinct name is stored once, in order of first play, and a play is just an index into that
// list. The loop begins at i = 0 with 80006, so that is index 0 and 80003 is index 1; the music
// comes third and gets 2. The 1000 volume changes leave nothing in calls.
TEST(AudioPlaysOnlyRecording, KeepsEachPlayAsAnIndexAndNoCalls)
{
    RecordingBackend backend(RecordingBackend::Keep::PlaysOnly);
    for (int i = 0; i < 1000; ++i) {
        backend.playEffect(i % 2 ? "sound/80003.wav" : "sound/80006.wav", false, 1);
        backend.setEffectsVolume(0.5f);
    }
    backend.playMusic("sound/80000.ogg", true, 1);
    EXPECT_TRUE(backend.calls().empty());
    const engine::AudioPlayLog& plays = backend.plays();
    EXPECT_EQ(plays.names, (std::vector<std::string>{"sound/80006.wav", "sound/80003.wav", "sound/80000.ogg"}));
    ASSERT_EQ(plays.effects.size(), 1000u);
    EXPECT_EQ(plays.effects[0], 0u);
    EXPECT_EQ(plays.effects[999], 1u);
    EXPECT_EQ(plays.music, (std::vector<uint32_t>{2}));
    EXPECT_EQ(backend.currentMusic(), "sound/80000.ogg") << "the state is kept all the same";
}

// Unloading has to resolve the name the same way as preloading did, otherwise the full path would
// stay marked as preloaded.
TEST_F(AudioEngineRecording, PreloadAndUnloadUseTheResolvedPath)
{
    const std::string full = kSounds + "/sound/blip.wav";
    audio.preloadEffect("sound/blip.wav");
    EXPECT_TRUE(recorder->isPreloaded(full));
    audio.unloadEffect("sound/blip.wav");
    EXPECT_FALSE(recorder->isPreloaded(full));
}

TEST_F(AudioEngineRecording, ANewBackendStartsAtTheCurrentVolumes)
{
    audio.setBackgroundMusicVolume(0.4f);
    audio.setEffectsVolume(0.6f);
    auto replacement = std::make_unique<RecordingBackend>();
    RecordingBackend* next = replacement.get();
    // From here on the engine speaks to the new backend, and it must announce each volume exactly
    // once without being asked to set it again.
    audio.setBackend(std::move(replacement));

    const auto music = next->callsOf(AudioCall::Kind::MusicVolume);
    const auto effects = next->callsOf(AudioCall::Kind::EffectsVolume);
    ASSERT_EQ(music.size(), 1u);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_FLOAT_EQ(music[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(effects[0].volume, 0.6f);
}

TEST_F(AudioEngineRecording, ResetGivesAFreshRecorderAtFullVolume)
{
    audio.setEffectsVolume(0.2f);
    audio.playBackgroundMusic("sound/blip.wav", true);
    // The audio reference is bound before the reset and used after it, so the reset has to renew
    // the engine's state while the object itself stays in place.
    AudioEngine::reset();

    auto* fresh = dynamic_cast<RecordingBackend*>(&audio.backend());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->musicPlays().empty());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    recorder = nullptr;   // owned by the engine and gone with the reset
}

// ---- The SDL_mixer backend on the dummy audio driver ----

class AudioSdlMixer : public HeadlessFixture {
protected:
    AudioSdlMixer() : HeadlessFixture(kSounds)
    {
        // The driver has to be chosen before the device is opened. The last argument, 0, keeps a
        // value that is already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // This can come back null, which is why each test looks at mixer before using it.
        mixer = engine::SdlMixerBackend::open();
    }

    std::unique_ptr<engine::SdlMixerBackend> mixer;
    const std::string blip = kSounds + "/sound/blip.wav";
};

// Three requests go to the same path, two for an effect and one for music, yet together they may
// log just one line. The log is cleared for each file so that the count starts anew.
TEST_F(AudioSdlMixer, AnUnreadableFileLogsOneLineAndPlaysNothing)
{
    if (!mixer) GTEST_SKIP() << "no audio device";
    for (const std::string name : {"/sound/missing.wav", "/sound/broken.wav"}) {
        const std::string path = kSounds + name;
        clearLog();
        EXPECT_EQ(mixer->playEffect(path, false, 1), 0u) << name;
        EXPECT_EQ(mixer->playEffect(path, false, 1), 0u) << name;
        mixer->playMusic(path, true, 1);
        EXPECT_FALSE(mixer->isMusicPlaying()) << name;
        ASSERT_EQ(logLines().size(), 1u) << name;   // once per path, however often it is asked for
        EXPECT_NE(logLines()[0].find(path), std::string::npos) << logLines()[0];
    }
}

TEST_F(AudioSdlMixer, AReadableSoundPlaysPausesAndStops)
{
    if (!mixer) GTEST_SKIP() << "no audio device";
    // Looped, so that a short sound cannot run out between two checks.
    mixer->playMusic(blip, true, 0.5f);
    EXPECT_TRUE(mixer->isMusicPlaying());
    mixer->pauseMusic();
    EXPECT_FALSE(mixer->isMusicPlaying());
    mixer->resumeMusic();
    EXPECT_TRUE(mixer->isMusicPlaying());
    mixer->stopMusic(true);
    EXPECT_FALSE(mixer->isMusicPlaying());

    const unsigned looping = mixer->playEffect(blip, true, 1);
    EXPECT_NE(looping, 0u);
    const unsigned once = mixer->playEffect(blip, false, 1);
    EXPECT_NE(once, looping);
    // Only the looping effect is stopped, so the other may still be playing the chunk when it is
    // unloaded.
    mixer->stopEffect(looping);
    // Unloading a chunk that may still play, then playing it again, loads it afresh.
    mixer->unloadEffect(blip);
    EXPECT_NE(mixer->playEffect(blip, false, 1), 0u);
    mixer->stopAllEffects();
    EXPECT_TRUE(logLines().empty());
}

}   // namespace
