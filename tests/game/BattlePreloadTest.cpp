// The countdown loads what the fight will show: by its end the gate's monsters can strike, the
// effects play and the result screens show without reading a picture, and nothing was logged.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/VqFightPreloader.h"
#include "data/VqDBManager.h"
#include "data/VqEffectIds.h"
#include "data/VqResourcePaths.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "support/BattleFixture.h"

namespace {

constexpr unsigned kTwoRoadGate = 19202;   // walkers 12001 and 12002
// Three seconds at 60 frames a second.
constexpr int kCountdownFrames = 180;

// Runs the countdown with preloading switched on, then looks into the picture caches for what
// should already be there.
class BattlePreloadTest : public BattleFixture {
protected:
    // Switched on before a test starts its fight, so that the countdown finds it on.
    BattlePreloadTest() : BattleFixture(withBattleTables()) { VqFightPreloader::setEnabled(true); }   // as a window fights
    // The switch belongs to the class, not to a fight, so it outlives the test. Left on, it would
    // make later tests in the same process preload too.
    ~BattlePreloadTest() override { VqFightPreloader::setEnabled(false); }

    static bool loaded(const std::string& frame) { return engine::SpriteFrameCache::shared().spriteFrameByName(frame) != nullptr; }
};

TEST_F(BattlePreloadTest, AHeadlessFightLoadsNothingAhead)
{
    // Undoes the constructor's setting before the fight starts. This is the counterpart of the
    // next test: it shows that the win title is not loaded by the countdown itself.
    VqFightPreloader::setEnabled(false);
    ASSERT_NE(startFight(kTwoRoadGate), nullptr);
    tick(kCountdownFrames);
    EXPECT_EQ(engine::TextureCache::shared().textureForKey(VqResourcePaths::kWinTitle), nullptr)
        << "the victory screen's pictures wait for the victory";
}

TEST_F(BattlePreloadTest, ByTheEndOfTheCountdownWhatTheFightShowsIsLoaded)
{
    ASSERT_NE(startFight(kTwoRoadGate), nullptr);
    tick(kCountdownFrames);
    // Two states by two views makes four lookups a monster. The first frame of each stands for its
    // whole set.
    for (int monster : {12001, 12002}) {
        const int model = VqDBManager::sharedDBManager()->getLocalMonsterInfoById(monster)->getLocalInfo()->mResId;
        for (int state : {0, 1})
            for (int view : {0, 1})
                EXPECT_TRUE(loaded(VqResourcePaths::monsterFrame(model, state, view, 0)))
                    << "monster " << monster << " state " << state << " view " << view << ", before any strike";
    }
    const int spark = VqDBManager::sharedDBManager()->getLocalEffInfoById(int(VqEffectId::kHitSpark))->getLocalInfo()->mResId;
    EXPECT_TRUE(loaded(VqResourcePaths::effectFrame(spark, 0))) << "the hit spark, before any hit";
    for (const char* picture : {VqResourcePaths::kWinTitle, VqResourcePaths::kLoseTitle, VqResourcePaths::kGradeS})
        EXPECT_NE(engine::TextureCache::shared().textureForKey(picture), nullptr) << picture;
    // Props drop and buffs fall from monsters at random: every one of them is ready.
    std::vector<std::string> pictures;
    for (const auto& prop : VqDBManager::sharedDBManager()->getLocalArray<VqLocalProInfo>())
        pictures.push_back(VqResourcePaths::propPicture(prop->getLocalInfo()->mResId));
    for (const auto& buff : VqDBManager::sharedDBManager()->getLocalArray<VqLocalBuffInfo>())
        pictures.push_back(VqResourcePaths::effectPicture(buff->getLocalInfo()->mResId));
    // Guards the loop below, which would pass without checking anything if the tables were empty.
    ASSERT_GE(pictures.size(), 2u);
    for (const std::string& picture : pictures) EXPECT_NE(engine::TextureCache::shared().textureForKey(picture), nullptr) << picture;
    // A preloader that asked for pictures that do not exist would leave this message in the log,
    // even with all the checks above passing.
    EXPECT_FALSE(logged("not found")) << "the loads look up nothing the fight would not";
}

}   // namespace
