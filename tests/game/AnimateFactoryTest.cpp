// The animation factory: sheet and frame naming of every body animation, and effect records played
// once, with or without the earlier frame put back, over sheets that may lack frames.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/Animate.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/GameFixture.h"
#include "ui/VqAnimateFactory.h"

namespace {

using Names = std::vector<std::string>;

// Gives null both for a null action and for one of another type, so the tests can hand it whatever
// the factory returned.
engine::Animate* asAnimate(engine::ActionInterval* action)
{
    return dynamic_cast<engine::Animate*>(action);
}

// Lists the frames in playing order. An action that is null or no Animate gives an empty list, so
// a comparison fails with a message instead of a crash.
Names frameNames(engine::ActionInterval* action)
{
    Names names;
    if (engine::Animate* animate = asAnimate(action))
        for (const auto& frame : animate->getAnimation()->getFrames()) names.push_back(frame->getName());
    return names;
}

VqAnimateFactory* factory()
{
    return VqAnimateFactory::sharedAnimateFactory();
}

// ---- Body animations over the built campaign's sheets ----

class AnimateFactoryNamingTest : public GameFixture {};

// Every body animation loops endlessly at 0.2 s a frame under its tag.
void expectEndless(engine::ActionInterval* action, int tag, const std::string& what)
{
    engine::Animate* animate = asAnimate(action);
    // A failed ASSERT leaves only this helper, and the calling test goes on; the frameNames() call
    // that follows there accepts null.
    ASSERT_NE(animate, nullptr) << what;
    EXPECT_TRUE(animate->getAnimation()->isEndless()) << what;
    EXPECT_FLOAT_EQ(animate->getAnimation()->getDelayPerUnit(), 0.2f) << what;
    EXPECT_EQ(animate->getTag(), tag) << what;
}

TEST_F(AnimateFactoryNamingTest, AMonsterWalkingTowardsThePlayerShowsItsFrontAndEveryOtherDirectionItsSide)
{
    // The factory's numbers and the names they must lead to. State picks walk (0) or attack (1);
    // direction 1 picks the sheet ending in _0, and the other directions tried pick _1.
    struct Case {
        unsigned state, direction;
        const char* sheet;
        const char* framePrefix;
    };
    const std::vector<Case> cases = {
        {0, 1, "res/monster/12001/12001_walk_0.plist", "12001_walk_0_"},
        {0, 0, "res/monster/12001/12001_walk_1.plist", "12001_walk_1_"},   // not yet set: sideways
        {0, 2, "res/monster/12001/12001_walk_1.plist", "12001_walk_1_"},
        {0, 3, "res/monster/12001/12001_walk_1.plist", "12001_walk_1_"},
        {1, 1, "res/monster/12001/12001_attack_0.plist", "12001_attack_0_"},
        {1, 2, "res/monster/12001/12001_attack_1.plist", "12001_attack_1_"},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.state) + "/" + std::to_string(c.direction);
        // Several rows share a sheet, so without emptying the cache a sheet loaded for an earlier
        // row would satisfy the isSheetLoaded check below.
        engine::SpriteFrameCache::reset();
        engine::ActionInterval* action = factory()->getAnimateByIDStateDirection(12001, c.state, c.direction);
        expectEndless(action, VqAnimateFactory::kMonsterTag, what);
        EXPECT_TRUE(engine::SpriteFrameCache::shared().isSheetLoaded(c.sheet)) << what;
        Names expected;
        for (const char* frame : {"00", "01", "02", "03", "04"}) expected.push_back(std::string(c.framePrefix) + frame + ".png");
        EXPECT_EQ(frameNames(action), expected) << what;
    }
    EXPECT_EQ(factory()->getAnimateByIDStateDirection(12001, 2, 1), nullptr) << "no such state";
}

TEST_F(AnimateFactoryNamingTest, ThePlayerBossAndGirlSheetsAreNamedInFull)
{
    for (unsigned direction = 0; direction < 5; ++direction) {
        // The position in this table is the direction number: 0 must give player_left_ and 4
        // player_middle_. Number 5 is past the end and gives null below.
        static const char* const names[] = {"left", "right", "leftmiddle", "rightmiddle", "middle"};
        const std::string prefix = std::string("player_") + names[direction] + "_";
        engine::ActionInterval* action = factory()->getAnimateByDirection(direction);
        expectEndless(action, VqAnimateFactory::kPlayerTag, prefix);
        EXPECT_EQ(frameNames(action), (Names{prefix + "00.png", prefix + "01.png", prefix + "02.png"}));
    }
    EXPECT_EQ(factory()->getAnimateByDirection(5), nullptr);

    engine::ActionInterval* boss = factory()->getAnimateByBossId(12117);
    expectEndless(boss, VqAnimateFactory::kBossTag, "boss");
    EXPECT_EQ(frameNames(boss), (Names{"12117_alive_00.png", "12117_alive_01.png"}));

    // The girl's sheet number has five digits and is printed whole.
    engine::ActionInterval* girl = factory()->getAnimateByDirectionEx(90000, 3);
    expectEndless(girl, VqAnimateFactory::kGirlTag, "girl");
    EXPECT_TRUE(engine::SpriteFrameCache::shared().isSheetLoaded("res/player/girl/90000.plist"));
    // The sheet is named by the number alone, and the direction goes into the frame names with two
    // digits: 90000 and 3 give 90000_03_00.png onwards.
    EXPECT_EQ(frameNames(girl), (Names{"90000_03_00.png", "90000_03_01.png", "90000_03_02.png", "90000_03_03.png"}));
}

TEST_F(AnimateFactoryNamingTest, ASpriteFromASheetShowsItsFrameAndAMissingFrameGivesAnEmptySprite)
{
    engine::Sprite* body = factory()->addSpriteFromPlist("player_middle_00.png", "res/player/player_middle.plist");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->displayFrame(), nullptr);
    EXPECT_EQ(body->displayFrame()->getName(), "player_middle_00.png");
    EXPECT_GT(body->getContentSize().height, 0);

    engine::Sprite* missing = factory()->addSpriteFromPlist("no_such_frame.png", "res/player/player_middle.plist");
    ASSERT_NE(missing, nullptr) << "callers add it without checking";
    EXPECT_EQ(missing->displayFrame(), nullptr);
}

// ---- Effects over hand-made records and sheets ----

// Records (tests/fixtures/effects): 77010 ten frames in 1.0 s; 77000 no frames; 77006 six frames in
// 0.6 s over a sheet that lacks some; 77666 claims 4294967295 frames of the ten-frame sheet.
class AnimateFactoryEffectTest : public GameFixture {
protected:
    AnimateFactoryEffectTest() : GameFixture(withTables("effects", {"eff"}))
    {
        writeSheet(77010, {"77010_00.png", "77010_01.png", "77010_02.png", "77010_03.png", "77010_04.png", "77010_05.png", "77010_06.png",
                           "77010_07.png", "77010_08.png", "77010_09.png"});
        // Frames 02 and 04 are missing; 08 lies beyond the record; the rest are not its frames.
        writeSheet(77006, {"77006_05.png", "77006_00.png", "77006_03.png", "77006_01.png", "77006_08.png", "77006_2.png", "77006_004.png",
                           "77006_x.png", "idle_00.png"});
        // The resting frame has a sheet of its own, so its name cannot be mistaken for a frame of
        // an effect under test.
        writeSheet(77100, {"rest.png"});
        engine::Scene* scene = engine::Scene::create();
        // A borrowed pointer: the scene holds the layer, and the scene stays alive while it is the
        // running one.
        layer = engine::Layer::create();
        scene->addChild(layer);
        runScene(scene);
    }

    // Writes a sheet the cache can load: a copied image plus a plist naming the frames. Frames sit
    // eight to a row, so index 9 is at column 1, row 1, written {{1,1},{1,1}}. The tests look at
    // frame names, not at what the picture shows.
    void writeSheet(int resId, const Names& frames)
    {
        const std::filesystem::path folder = std::filesystem::path(resourceDirectory()) / "res/effect";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(std::string(OUTPOST_FIXTURES) + "/engine/sheets/idle.png", folder / (std::to_string(resId) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
        // Closed when the function returns, so the sheet is fully written before a test can load
        // it.
        std::ofstream plist(folder / (std::to_string(resId) + ".plist"));
        plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
        // One pixel each, at its own place: a frame shows only when it differs from the one shown.
        for (std::size_t i = 0; i < frames.size(); ++i)
            plist << "<key>" << frames[i] << "</key><dict><key>frame</key><string>{{" << i % 8 << "," << i / 8
                  << "},{1,1}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  << "<key>sourceSize</key><string>{1,1}</string></dict>\n";
        plist << "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer></dict>\n</dict>\n</plist>\n";
    }

    // A sprite on the running layer showing the frame "rest.png" before any effect plays.
    engine::Sprite* restingSprite()
    {
        engine::Sprite* sprite = factory()->addSpriteFromPlist("rest.png", "res/effect/77100.plist");
        layer->addChild(sprite);
        return sprite;
    }

    static std::string shown(const engine::Sprite* sprite)
    {
        return sprite->displayFrame() ? sprite->displayFrame()->getName() : std::string("(none)");
    }

    engine::Layer* layer = nullptr;
};

TEST_F(AnimateFactoryEffectTest, TenFramesInOneSecondShowATenthOfASecondEachAndPlayOnce)
{
    engine::ActionInterval* action = factory()->getEffectById(77010, true);
    engine::Animate* animate = asAnimate(action);
    ASSERT_NE(animate, nullptr);
    EXPECT_EQ(animate->getTag(), VqAnimateFactory::kEffectTag);
    EXPECT_FLOAT_EQ(animate->getAnimation()->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(animate->getAnimation()->getLoops(), 1u);
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.0f);

    engine::Sprite* sprite = restingSprite();
    sprite->runAction(action);
    struct Step {
        int ticks;
        const char* frame;
    };
    // Ticks add up and 60 make a second, so the frame changes every 6. The checks fall at ticks 3,
    // 9 and 57, in the middle of frames 0, 1 and 9, where rounding at a change cannot matter.
    const std::vector<Step> steps = {{3, "77010_00.png"}, {6, "77010_01.png"}, {48, "77010_09.png"}};
    for (const Step& step : steps) {
        tick(step.ticks);
        EXPECT_EQ(shown(sprite), step.frame);
    }
    tick(10);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u) << "it played once";
}

TEST_F(AnimateFactoryEffectTest, OnlyThePlainFormPutsTheEarlierFrameBack)
{
    struct Case {
        const char* what;
        // A plain function pointer, which lambdas without captures convert to. The action is made
        // only when the case runs, so each sprite gets its own.
        engine::ActionInterval* (*make)();
        const char* after;
    };
    // The flag's value makes no difference to the outcome: both true and false leave 77010_09.png
    // showing, and only the form without the flag goes back to rest.png.
    const std::vector<Case> cases = {
        {"plain", [] { return factory()->getEffectById(77010); }, "rest.png"},
        {"keep true", [] { return factory()->getEffectById(77010, true); }, "77010_09.png"},
        {"keep false", [] { return factory()->getEffectById(77010, false); }, "77010_09.png"},
    };
    for (const Case& c : cases) {
        engine::Sprite* sprite = restingSprite();
        sprite->runAction(c.make());
        // Half of the 60 ticks the effect takes; the 40 after it bring the total to 70, past the
        // end.
        tick(30);
        EXPECT_NE(shown(sprite), "rest.png") << c.what << ": playing";
        tick(40);
        EXPECT_EQ(shown(sprite), c.after) << c.what;
    }
}

TEST_F(AnimateFactoryEffectTest, AnEffectWithoutRecordOrFramesIsNullAndLoadsNothing)
{
    EXPECT_EQ(factory()->getEffectById(77000), nullptr) << "a record of 0 frames";
    EXPECT_EQ(factory()->getEffectById(77000, true), nullptr);
    EXPECT_EQ(factory()->getEffectById(99999), nullptr) << "no record";
    EXPECT_FALSE(engine::SpriteFrameCache::shared().isSheetLoaded("res/effect/77010.plist"));
}

TEST_F(AnimateFactoryEffectTest, MissingFramesAreSkippedAndTheRestKeepTheRecordsPace)
{
    engine::Animate* animate = asAnimate(factory()->getEffectById(77006));
    ASSERT_NE(animate, nullptr);
    // In number order, although the sheet lists 05 first. 08 is past the six frames of the record,
    // and 2, 004 and x do not have the two-digit form.
    EXPECT_EQ(frameNames(animate), (Names{"77006_00.png", "77006_01.png", "77006_03.png", "77006_05.png"}));
    // The pace comes from the record's count: 0.6 / 6 = 0.1, where dividing by the four frames
    // found would give 0.15.
    EXPECT_FLOAT_EQ(animate->getAnimation()->getDelayPerUnit(), 0.1f) << "0.6 s over six frames, four shown";
    EXPECT_FALSE(logged("77006_02.png")) << "skipped quietly";
}

TEST_F(AnimateFactoryEffectTest, ARecordClaimingBillionsOfFramesPlaysTheFramesItsSheetHolds)
{
    engine::Animate* animate = asAnimate(factory()->getEffectById(77666));
    ASSERT_NE(animate, nullptr);
    // The count must be bounded by the sheet's ten frames and not by the record, since a loop over
    // 4294967295 numbers would keep the test from finishing in useful time.
    EXPECT_EQ(frameNames(animate).size(), 10u);
    // The name carries 77010 though the effect asked for is 77666, so the record and not the id
    // picks the sheet.
    EXPECT_EQ(frameNames(animate).back(), "77010_09.png");
}

TEST_F(AnimateFactoryEffectTest, AReminderReplaysTheEffectAfterItsRestAndNeedsFramesToStart)
{
    engine::Sprite* sprite = restingSprite();
    factory()->loopEffect(sprite, 77010, 0.5f);
    struct Step {
        int ticks;
        bool playing;
    };
    // A pass is 1.0 s of frames and 0.5 s of rest: ticks 0-60 play, 60-90 rest, 90-150 play again.
    const std::vector<Step> steps = {{30, true}, {45, false}, {25, true}, {40, true}, {20, false}};
    // The steps add up to ticks 30, 75, 100, 140 and 160: playing, resting, then playing twice in
    // the second pass, and resting again after 150.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        tick(steps[i].ticks);
        EXPECT_EQ(shown(sprite) != "rest.png", steps[i].playing) << "step " << i;
    }

    // The first pass proves that the old reminder is stopped; the second starts with nothing
    // running and must leave it so.
    for (unsigned empty : {77000u, 99999u}) {
        factory()->loopEffect(sprite, empty, 0.5f);
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u) << empty << ": the earlier reminder stopped, none started";
    }
    // Nothing to compare: the call only has to return when there is no sprite.
    factory()->loopEffect(nullptr, 77010, 0);
}

}   // namespace
