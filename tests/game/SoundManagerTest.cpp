/*
 * Drives the shared sound manager by id and compares its calls with what a recording audio backend
 * received, so no sound has to be heard. The tests cover looping, the on and off values, the
 * priority mode, unknown ids and the stop calls. Ids become file names through the fixture's sound
 * table, and some tests also look for the lines written to the log.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/VqSoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "support/GameFixture.h"

namespace {

class SoundManagerTest : public GameFixture {
protected:
    SoundManagerTest() : GameFixture(withTables("fight", {"sound"})) {}

    // Base classes are constructed before members, so the manager is fetched only after
    // GameFixture has been set up with the sound table.
    VqSoundManager& sound = *VqSoundManager::shareSoundManager();
};

TEST_F(SoundManagerTest, IdsPlayTheirFilesMusicLoopingEffectsOnce)
{
    sound.playMusicById(80000);
    sound.playEffById(80003);
    ASSERT_EQ(recordedAudio().musicPlays().size(), 1u);
    EXPECT_TRUE(recordedAudio().musicPlays()[0].loop);
    EXPECT_EQ(playedSounds(engine::AudioCall::Kind::PlayMusic), (std::vector<std::string>{"80000.ogg"}));
    ASSERT_EQ(recordedAudio().effectPlays().size(), 1u);
    EXPECT_FALSE(recordedAudio().effectPlays()[0].loop);
    EXPECT_EQ(playedSounds(engine::AudioCall::Kind::PlayEffect), (std::vector<std::string>{"80003.wav"}));
}

TEST_F(SoundManagerTest, SwitchesNearZeroAreOff)
{
    struct Case {
        float value;
        bool plays;
    };
    // Values are treated as off within a small distance of zero on either side: 0.0000005 and its
    // negative are silent, while 0.00001 already plays.
    for (const Case& c : {Case{0, false}, Case{0.0000005f, false}, Case{-0.0000005f, false}, Case{0.00001f, true}, Case{1, true}}) {
        // The record is emptied for each value, so the expected count is 1 or 0 and not a running
        // total.
        engine::AudioEngine::reset();
        sound.setEffValue(c.value);
        sound.setMusicValue(c.value);
        sound.playEffById(80003);
        sound.playMusicById(80000);
        EXPECT_EQ(recordedAudio().effectPlays().size(), c.plays ? 1u : 0u) << c.value;
        EXPECT_EQ(recordedAudio().musicPlays().size(), c.plays ? 1u : 0u) << c.value;
    }
}

TEST_F(SoundManagerTest, MusicOffLeavesThePlayingTrackAlone)
{
    sound.playMusicById(80000);
    // Turning music off only refuses later requests: 80001 never starts, and no stop is sent for
    // 80000.
    sound.setMusicValue(0);
    sound.playMusicById(80001);
    EXPECT_EQ(playedSounds(engine::AudioCall::Kind::PlayMusic), (std::vector<std::string>{"80000.ogg"}));
    EXPECT_TRUE(recordedAudio().callsOf(engine::AudioCall::Kind::StopMusic).empty());
}

TEST_F(SoundManagerTest, PriorityModePlaysOnlyTheImportantEffects)
{
    sound.mPriorityMode = true;
    sound.playEffById(80003);
    // With the mode on, 80003 is dropped and 80004 plays. After it is turned off 80003 plays too,
    // which makes two effects in all.
    sound.playEffById(80004);
    EXPECT_EQ(playedSounds(engine::AudioCall::Kind::PlayEffect), (std::vector<std::string>{"80004.wav"}));
    sound.mPriorityMode = false;
    sound.playEffById(80003);
    EXPECT_EQ(recordedAudio().effectPlays().size(), 2u);
}

TEST_F(SoundManagerTest, ResumeMusicPicksABattleTrackEvenOnAMenu)
{
    // The track can differ from call to call, so twenty calls are made and the set drops the
    // repeats. Both battle tracks must turn up, and the menu track 80000 must not.
    for (int i = 0; i < 20; ++i) sound.resumeMusic();
    std::set<std::string> tracks;
    for (const std::string& name : playedSounds(engine::AudioCall::Kind::PlayMusic)) tracks.insert(name);
    EXPECT_EQ(tracks, (std::set<std::string>{"80001.ogg", "80002.ogg"}));
    EXPECT_TRUE(logged("resumeMusic ...... in..."));
}

TEST_F(SoundManagerTest, UnknownIdsPlayNothingAndStopsLogTheirLines)
{
    // The table has no file for this id, so nothing is played and the error line is logged.
    sound.playEffById(80049);
    sound.playMusicById(80049);
    EXPECT_TRUE(recordedAudio().effectPlays().empty());
    EXPECT_TRUE(logged("ERROR: Sound not found..."));
    sound.stopMusic(true);
    sound.pauseMusic();
    EXPECT_TRUE(logged("stopMusic ...... in..."));
    EXPECT_TRUE(logged("pauseMusic ...... in..."));
    const auto stops = recordedAudio().callsOf(engine::AudioCall::Kind::StopMusic);
    // Pausing also reaches the backend as a stop. The first record comes from stopMusic(true) and
    // releases the data; the second comes from pauseMusic and keeps it.
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_TRUE(stops[0].releaseData);
    EXPECT_FALSE(stops[1].releaseData);
}

}   // namespace
