// Launching the game: the sound switches from the host, the menu scene on the home screen, the
// daily missions kept on the same day and cleared on another, and the life-cycle hooks.
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HostMusic.h"
#include "app/VqAppDelegate.h"
#include "data/VqDBManager.h"
#include "app/VqGameManager.h"
#include "menu/VqHomeUi.h"
#include "app/VqMainUi.h"
#include "profile/VqSaveFile.h"
#include "app/VqSoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "data/VqResourcePaths.h"
#include "engine/platform/DiskCalls.h"
#include "engine/platform/LocalClock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"

namespace {

// Plays the game inside the test's own process, one launch after another. launchOn() throws away
// the game's singletons and starts it again, so only what was written to "user.sys" passes from
// one launch to the next. Tests use that by changing profile(), saving it, launching again and
// looking at what came back.
class MenuLaunchTest : public GameFixture {
protected:
    ~MenuLaunchTest() override
    {
        // The music switch and the clock belong to the whole process and outlive a launch. Putting
        // them back in the destructor keeps them from leaking into the next test, even when an
        // assertion ends this one early.
        desktop::setHostMusicOn(true);
        engine::LocalClock::reset();
    }

    // One run of the game from its launch, on that local date; the profile of the run before is
    // only in "user.sys".
    void launchOn(const std::string& date)
    {
        engine::Director::reset();
        VqSoundManager::reset();
        VqGameManager::reset();
        VqSaveFile::reset();
        VqDBManager::reset();
        // The clock is fixed before the launch, so the launch itself already sees this date. The
        // parse result is used unchecked: callers must pass a well-formed date, with or without a
        // time.
        engine::LocalClock::shared().setFixed(*engine::LocalClock::parse(date));
        // A failed assertion here leaves only launchOn(), not the test that called it.
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        tick();
    }

    // Null when no scene runs, the scene is empty, or its first child is something else.
    VqMainUi* menuRoot() const
    {
        engine::Scene* scene = engine::Director::shared()->getRunningScene();
        return scene && scene->getChildrenCount() ? dynamic_cast<VqMainUi*>(scene->getChildren().at(0)) : nullptr;
    }

    // The reference belongs to the current manager, which launchOn() resets, so ask again after
    // each launch instead of keeping it.
    PLAYER_LOCAL_INFO& profile() { return *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo(); }

    VqAppDelegate app;
};

TEST_F(MenuLaunchTest, TheGameOpensOnTheHomeScreenOfAStretchedCanvas)
{
    launchOn("2026-03-01");
    engine::Director& director = *engine::Director::shared();
    EXPECT_EQ(director.getWinSize().width, 800);
    EXPECT_EQ(director.getWinSize().height, 480);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    // This one asserts because the next line goes through the pointer.
    ASSERT_NE(menuRoot(), nullptr);
    EXPECT_NE(dynamic_cast<VqHomeUi*>(menuRoot()->getCurrentNode()), nullptr);
}

TEST_F(MenuLaunchTest, TheHostsMusicSwitchSetsMusicAndEffectsAlike)
{
    struct Case {
        bool hostMusic;
        float value;
        bool musicHeard;
    };
    for (const Case& c : std::vector<Case>{{true, 1.0f, true}, {false, 0.0f, false}}) {
        // Set before the launch, since the sound values are expected to follow the switch as the
        // game starts.
        desktop::setHostMusicOn(c.hostMusic);
        launchOn("2026-03-01");
        EXPECT_FLOAT_EQ(VqSoundManager::shareSoundManager()->getMusicValue(), c.value) << "host music " << c.hostMusic;
        EXPECT_FLOAT_EQ(VqSoundManager::shareSoundManager()->getEffValue(), c.value) << "host music " << c.hostMusic;
        // With the switch off the track must not be started at all; playing it at volume zero
        // would fail here.
        const bool menuMusic = timesPlayed("80000.ogg", engine::AudioCall::Kind::PlayMusic) > 0;
        EXPECT_EQ(menuMusic, c.musicHeard) << "host music " << c.hostMusic;
        // Keeps the menu music of the first case out of the count of the second.
        engine::AudioEngine::reset();
    }
}

TEST_F(MenuLaunchTest, TheDailyMissionsLastUntilTheCalendarDayChanges)
{
    struct Case {
        const char* secondLaunch;
        bool kept;
    };
    // 08:00 to 23:59 is nearly sixteen hours but one date, so the missions stay. The last two
    // dates share the day of the month with the first launch, so a check on that number alone
    // would wrongly keep them.
    const std::vector<Case> cases = {
        {"2026-03-01T23:59:00", true},
        {"2026-03-02", false},   // day
        {"2026-04-01", false},   // month, same day of month
        {"2027-03-01", false},   // year, same day and month
    };
    for (const Case& c : cases) {
        launchOn("2026-03-01T08:00:00");
        // Set afresh in each round, because the save still holds what the round before left.
        profile().mKillOneNum = 40;
        profile().mMissionTwoPrize = 1;
        VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");

        launchOn(c.secondLaunch);
        EXPECT_EQ(profile().mKillOneNum, c.kept ? 40 : 0) << c.secondLaunch;
        EXPECT_EQ(profile().mMissionTwoPrize, c.kept ? 1 : 0) << c.secondLaunch;
        // If the new date had been saved without the cleared values, this launch would find the
        // same day and bring the 40 back.
        launchOn(c.secondLaunch);   // the day check saved what it found
        EXPECT_EQ(profile().mKillOneNum, c.kept ? 40 : 0) << c.secondLaunch << ", launched again";
    }
}

TEST_F(MenuLaunchTest, AFirstLaunchWritesTheNewProfile)
{
    launchOn("2026-03-01");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(writableDirectory()) / "user.sys"));
    profile().mGold = 12345;
    VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys");
    launchOn("2026-03-01");
    EXPECT_EQ(profile().mGold, 12345);
    // The fields follow the C library's tm: day of the month, month counted from 0 (March is 2),
    // and years since 1900 (2026 - 1900 = 126).
    EXPECT_EQ(profile().mLastTime[3], 1);
    EXPECT_EQ(profile().mLastTime[4], 2);
    EXPECT_EQ(profile().mLastTime[5], 126);
}

// A save that does not reach the disk shows a short tip over whatever screen is up.
TEST_F(MenuLaunchTest, AFailedSaveShowsItsTip)
{
    launchOn("2026-03-01");
    EXPECT_EQ(shortTip(), "");
    // Acts like a full disk: the comma sets errno first and then yields -1. It is swapped in after
    // the launch, so the launch's own save still works.
    engine::DiskCalls::current().write = [](int, const void*, size_t) -> ssize_t { return errno = ENOSPC, -1; };
    EXPECT_FALSE(VqSaveFile::shareSaveFile()->writePlayerInfo("user.sys"));
    // The check above is an EXPECT, which does not leave the test, so the real disk calls come
    // back even if it fails.
    engine::DiskCalls::restore();
    EXPECT_EQ(shortTip(), VqResourcePaths::kSaveFailedTip);
}

TEST_F(MenuLaunchTest, TheBackgroundStopsTheFrameLoopAndTheSoundUntilTheGameComesBack)
{
    launchOn("2026-03-01");
    const unsigned long frames = engine::Director::shared()->getTotalFrames();
    app.applicationDidEnterBackground();
    // Ten ticks would move the frame count if the loop were still running, so the count must match
    // exactly.
    tick(10);
    EXPECT_EQ(engine::Director::shared()->getTotalFrames(), frames);
    EXPECT_FALSE(recordedAudio().callsOf(engine::AudioCall::Kind::PauseMusic).empty());
    EXPECT_FALSE(recordedAudio().callsOf(engine::AudioCall::Kind::PauseAllEffects).empty());

    app.applicationWillEnterForeground();
    tick(10);
    EXPECT_GT(engine::Director::shared()->getTotalFrames(), frames);
    EXPECT_FALSE(recordedAudio().callsOf(engine::AudioCall::Kind::ResumeMusic).empty());
    EXPECT_FALSE(recordedAudio().callsOf(engine::AudioCall::Kind::ResumeAllEffects).empty());
}

}   // namespace
