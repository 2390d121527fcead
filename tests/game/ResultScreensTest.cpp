/*
 * Drives the victory and defeat screens through the scene stack a fight leaves: a menu scene at
 * the bottom and a battle scene above it. The tests put a screen on the battle's layer, tap its
 * buttons by handler name, and check the next scene, the gate to be fought, the sounds and the
 * profile. Further fixtures check that touches stay on the screen, sample its colours from an
 * offscreen canvas, and let a real fight run to its defeat. Scene changes take effect at a tick,
 * so one is needed before the running scene is read.
 */
#include <cstdlib>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/VqGameManager.h"
#include "app/VqSoundManager.h"
#include "battle/VqGameScene.h"
#include "battle/screens/VqLoseUi.h"
#include "battle/screens/VqWinUi.h"
#include "data/VqDBManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "pregame/VqPreGameUI.h"
#include "profile/VqSaveFile.h"
#include "support/GameFixture.h"
#include "support/OffscreenCanvas.h"

namespace {

constexpr int kResultZ = 1028;

// The pictures shown inside a grade holder.
std::vector<std::string> picturesIn(engine::Node* holder)
{
    // Only direct children count, and those that are not sprites or have no texture are skipped,
    // so an empty result means that no picture is shown.
    std::vector<std::string> names;
    for (engine::Node* child : holder->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getTexture())
            names.push_back(sprite->getTexture()->getName());
    return names;
}

// A menu scene beneath a battle scene whose layer holds the result screen, as a fight leaves them.
class ResultScreensTest : public GameFixture {
protected:
    // The menu must be running before openBattle, which decides by the running scene whether to
    // push or to replace.
    ResultScreensTest()
    {
        menu = engine::Scene::create();
        menu->addChild(engine::Layer::create());
        runScene(menu);
        openBattle();
        VqGameManager::sharedGameManager()->setGateId(19205);
    }

    // A new battle scene over the menu scene, in place of whatever scene ran above it.
    void openBattle()
    {
        // Pushing happens only over the menu. When a test loops, the pre-game scene of the
        // previous pass is on top and gets replaced, so the stack stays at two scenes and the
        // scene count checks hold in later passes too.
        battle = engine::Scene::create();
        hud = engine::Layer::create();
        battle->addChild(hud);
        engine::Director& director = *engine::Director::shared();
        if (director.getRunningScene() == menu)
            director.pushScene(battle);
        else
            director.replaceScene(battle);
        tick();
    }

    // Returns the concrete type so that callers can go on with its setters. The null check is an
    // EXPECT because the fatal ASSERT macros work only in functions that return void.
    template <class Screen>
    Screen* show(Screen* screen)
    {
        EXPECT_NE(screen, nullptr);
        expectCleanLayoutRead();
        hud->addChild(screen, kResultZ);
        tick();
        return screen;
    }

    // Taps the button; the scene changes at the next tick.
    void tapButton(engine::Node* screen, const std::string& handler)
    {
        engine::MenuItem* item = findButton(screen, handler);
        ASSERT_NE(item, nullptr) << handler;
        const engine::Rect box = item->worldBoundingBox();
        tap(box.midX(), box.midY());
    }
    // For tests that look only at the outcome; those that check the state between the tap and the
    // scene change call tapButton and tick themselves.
    void press(engine::Node* screen, const std::string& handler)
    {
        tapButton(screen, handler);
        tick();
    }

    // A reference to the live record, so a test can set the gold before a screen opens and see
    // later whether it changed.
    PLAYER_LOCAL_INFO& profile() { return *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo(); }

    // Reads the save file back from disk, so it shows what was really written and not what the
    // profile holds in memory.
    PLAYER_LOCAL_INFO savedProfile()
    {
        PLAYER_LOCAL_INFO saved;
        const auto bytes = engine::FileUtils::shared().getFileData(writableDirectory() + "user.sys");
        EXPECT_TRUE(bytes && VqSaveFile::decode(*bytes, saved));
        return saved;
    }

    engine::Scene* menu = nullptr;
    engine::Scene* battle = nullptr;
    engine::Layer* hud = nullptr;
};

TEST_F(ResultScreensTest, GoingOnOpensTheNextGateButNeverPastTheLastOne)
{
    // An ordinary step (19205 to 19206), the step onto the last gate, the last gate itself, and a
    // number beyond it, which also ends at 19272.
    const struct {
        unsigned won, next;
    } cases[] = {{19205, 19206}, {19271, 19272}, {19272, 19272}, {19300, 19272}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.won);
        openBattle();
        VqGameManager::sharedGameManager()->setGateId(c.won);
        // Here the grade and the numbers are set before the screen joins a scene; other tests set
        // them afterwards, so the setters have to work in both orders.
        VqWinUi* win = VqWinUi::getInstance();
        win->setGateScore(GATE_SCORE_A);
        win->setGameResult(3, 100);
        show(win);
        press(win, "onGoOnEvent");
        EXPECT_EQ(VqGameManager::sharedGameManager()->getGateId(), c.next);
        engine::Scene* preGame = engine::Director::shared()->getRunningScene();
        EXPECT_NE(preGame, battle) << "the battle is replaced";
        EXPECT_NE(findNode(preGame, [](engine::Node* n) { return dynamic_cast<VqPreGameUI*>(n) != nullptr; }), nullptr);
        EXPECT_EQ(engine::Director::shared()->sceneCount(), 2u) << "the menu scene stays beneath";
    }
}

TEST_F(ResultScreensTest, RetryReplacesTheBattleWithAPreGameSceneForTheSameGate)
{
    // The casts give both factories the same return type, and calling them inside the loop gets
    // the screen only after its battle scene stands.
    const std::function<engine::Node*()> screens[] = {
        [] {
            VqWinUi* win = VqWinUi::getInstance();
            win->setGateScore(GATE_SCORE_S);
            return (engine::Node*)win;
        },
        [] { return (engine::Node*)VqLoseUi::getInstance(); },
    };
    for (const auto& open : screens) {
        openBattle();
        engine::Node* screen = show(open());
        // Sets both states that the retry has to undo; without this the two checks after the tap
        // could pass with nothing done.
        VqSoundManager::shareSoundManager()->mPriorityMode = true;
        engine::Director::shared()->pause();

        tapButton(screen, "onRetryEvent");
        // Checked before the tick, so the button's handler itself must restore the sounds and the
        // director, not the scene change that follows.
        EXPECT_FALSE(VqSoundManager::shareSoundManager()->mPriorityMode) << "the sounds leave the priority mode";
        EXPECT_FALSE(engine::Director::shared()->isPaused()) << "the director runs again";
        tick();

        engine::Scene* next = engine::Director::shared()->getRunningScene();
        EXPECT_NE(next, battle);
        EXPECT_EQ(engine::Director::shared()->sceneCount(), 2u);
        auto* preGame =
            dynamic_cast<VqPreGameUI*>(findNode(next, [](engine::Node* n) { return dynamic_cast<VqPreGameUI*>(n) != nullptr; }));
        ASSERT_NE(preGame, nullptr);
        // A pre-game screen whose gate is 0 fights the gate held by the game manager, so the same
        // fallback is applied here.
        const unsigned gate = preGame->getGateId() ? preGame->getGateId() : VqGameManager::sharedGameManager()->getGateId();
        EXPECT_EQ(gate, 19205u) << "the same gate is fought again";
    }
}

TEST_F(ResultScreensTest, VictoryShowsKillsAndGoldAndLeavesThePayingToTheBattle)
{
    // If the screen paid the reward a second time, the gold would read 1700 after the 500 shown
    // below.
    profile().mGold = 1200;
    VqWinUi* win = show(VqWinUi::getInstance());
    win->setGateScore(GATE_SCORE_B);
    win->setGameResult(37, 500);

    auto* kills = dynamic_cast<engine::Label*>(findMember(win, "pKillEnemyLabel"));
    auto* gold = dynamic_cast<engine::Label*>(findMember(win, "pMoneyLabel"));
    ASSERT_NE(kills, nullptr);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(kills->getString(), "37");
    EXPECT_EQ(gold->getString(), "500");
    EXPECT_EQ(profile().mGold, 1200) << "the battle paid the reward with the victory it decided";

    // The numbers pop in: 0.3, up to 1.2 within 0.4 s, back to 1.0 after another 0.4 s.
    EXPECT_NEAR(gold->getScale(), 0.3f, 0.01f);
    // At 60 frames a second 24 frames are 0.4 s, the peak of the pop; the 25 further down cover
    // the way back with a frame to spare.
    tick(24);
    EXPECT_NEAR(gold->getScale(), 1.2f, 0.05f);
    EXPECT_NEAR(kills->getScale(), 1.2f, 0.05f);
    tick(25);
    EXPECT_NEAR(gold->getScale(), 1.0f, 0.01f);
    EXPECT_NEAR(kills->getScale(), 1.0f, 0.01f);
}

TEST_F(ResultScreensTest, VictorySaysHowTheFightWentUnderTheGold)
{
    // 60 hits of 80 shots give 75%, and 1 of 3 gives 33%. Kill and bonus gold are added (240 + 24
    // = 264), while the cost of shots is listed separately and left out when it is 0. Without a
    // shot there is nothing to divide by, so a dash stands for the percentage.
    const struct {
        int shots, hits, headshots;
        int64_t killGold, bonusGold, shotGold;
        const char* accuracy;
        const char* gold;
    } cases[] = {
        {80, 60, 4, 240, 24, 0, "命中率 75%    爆头 4", "击杀金币 +264"},
        {3, 1, 0, 30, 0, 45, "命中率 33%    爆头 0", "击杀金币 +30    射击花费 -45"},
        {0, 0, 0, 0, 0, 0, "命中率 —    爆头 0", "击杀金币 +0"},   // won by skills alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accuracy);
        VqWinUi* win = show(VqWinUi::getInstance());
        VqFightStats stats;
        stats.shots = c.shots, stats.hits = c.hits, stats.headshots = c.headshots;
        stats.killGold = c.killGold, stats.bonusGold = c.bonusGold, stats.shotGold = c.shotGold;
        win->setFightSummary(stats);
        auto* accuracy = dynamic_cast<engine::Label*>(findMember(win, "pAccuracyLabel"));
        auto* gold = dynamic_cast<engine::Label*>(findMember(win, "pGoldSourcesLabel"));
        ASSERT_NE(accuracy, nullptr);
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(accuracy->getString(), c.accuracy);
        EXPECT_EQ(gold->getString(), c.gold);
        // Takes the screen away so that the next pass does not stack a second one on the same
        // layer.
        win->removeFromParent();
    }
}

TEST_F(ResultScreensTest, EachGradeShowsItsPictureAndAnUnknownOneNone)
{
    // The scores are plain numbers because 0 and 6 lie outside the five grades and have to be cast
    // in to reach the case without a picture.
    const struct {
        unsigned score;
        const char* picture;
    } cases[] = {{1, "res/qita/s.png"},     {2, "res/qita/a.png"}, {3, "res/qita/b.png"}, {4, "res/qita/c.png"},
                 {5, "res/qita/f_won.png"}, {0, nullptr},          {6, nullptr}};   // a won F: not the defeat's badge
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        VqWinUi* win = show(VqWinUi::getInstance());
        win->setGateScore(static_cast<GATE_SCORE>(c.score));
        const std::vector<std::string> pictures = picturesIn(findMember(win, "pScoreNode"));
        if (c.picture)
            EXPECT_EQ(pictures, std::vector<std::string>{c.picture});
        else
            EXPECT_TRUE(pictures.empty());
        win->removeFromParent();
    }
}

TEST_F(ResultScreensTest, DefeatShowsTheFGradeAndKillsWithoutGoldAndSavesWhenItOpens)
{
    // The test never saves by itself, so finding 800 in the file proves that opening the screen
    // wrote it, even before setGameResult is called.
    profile().mGold = 800;
    VqLoseUi* lose = show(VqLoseUi::getInstance());
    EXPECT_EQ(savedProfile().mGold, 800) << "the profile is saved when the screen opens";
    lose->setGameResult(9);

    EXPECT_EQ(picturesIn(findMember(lose, "pScoreNode")), std::vector<std::string>{"res/qita/f.png"});
    auto* kills = dynamic_cast<engine::Label*>(findMember(lose, "pkillEnemyLabel"));
    ASSERT_NE(kills, nullptr);
    EXPECT_EQ(kills->getString(), "9");
    // The victory screen has a member of this name; here the lookup must find nothing, and the
    // search below makes sure that no other label mentions gold either.
    EXPECT_EQ(findMember(lose, "pMoneyLabel"), nullptr);
    EXPECT_EQ(findNode(lose,
                       [](engine::Node* n) {
                           auto* label = dynamic_cast<engine::Label*>(n);
                           return label && label->getString().find("金币") != std::string::npos;
                       }),
              nullptr)
        << "no gold is shown after a defeat";
    EXPECT_EQ(profile().mGold, 800);
}

TEST_F(ResultScreensTest, SelectingAGateFromTheDefeatGoesBackToTheMenuScene)
{
    VqLoseUi* lose = show(VqLoseUi::getInstance());
    // The button has to answer while the director is paused, and leaving must let it run again.
    engine::Director::shared()->pause();
    press(lose, "onSelectGateEvent");
    tick();
    EXPECT_EQ(engine::Director::shared()->getRunningScene(), menu);
    EXPECT_FALSE(engine::Director::shared()->isPaused());
}

TEST_F(ResultScreensTest, TheDecorationTurnsAQuarterEveryTwoSeconds)
{
    VqWinUi* win = show(VqWinUi::getInstance());
    VqLoseUi* lose = show(VqLoseUi::getInstance());
    // Members are found by the exact spelling of their names, which differs between the two
    // screens (pMoFaSprite and pMofaSprite).
    engine::Node* winRing = findMember(win, "pMoFaSprite");
    engine::Node* loseRing = findMember(lose, "pMofaSprite");
    ASSERT_NE(winRing, nullptr);
    ASSERT_NE(loseRing, nullptr);
    const float winStart = winRing->getRotation(), loseStart = loseRing->getRotation();
    // 480 frames are 8 s, four quarter turns, so the angle falls by 360. It has to keep counting
    // past a full turn, as an angle wrapped to 0 would fail. At 0.75 degrees a frame the tolerance
    // allows for less than three frames.
    tick(480);
    EXPECT_NEAR(winRing->getRotation() - winStart, -360.0f, 2.0f);
    EXPECT_NEAR(loseRing->getRotation() - loseStart, -360.0f, 2.0f);
}

// The result screens stand over a screen whose one button covers the whole canvas.
class ResultScreensTouchTest : public GameFixture {};

TEST_F(ResultScreensTouchTest, NoTouchReachesWhatLiesBeneathAResultScreen)
{
    const std::function<engine::Layer*()> screens[] = {
        [] { return (engine::Layer*)VqWinUi::getInstance(); },
        [] { return (engine::Layer*)VqLoseUi::getInstance(); },
    };
    for (const auto& open : screens) {
        engine::Layer* beneath = runScreenUnderDialogs();
        engine::Layer* screen = open();
        beneath->addChild(screen, kResultZ);
        tick();
        EXPECT_EQ(screen->getTouchPriority(), -128);
        // One point near each of two opposite corners and one in the middle. The finger moves a
        // little before it lifts, so presses, moves and releases are all tried.
        for (engine::Vec2 point : {engine::Vec2{20, 20}, engine::Vec2{400, 240}, engine::Vec2{780, 460}}) {
            touchDown(point.x, point.y);
            touchMove(point.x + 30, point.y + 5);
            touchUp(point.x + 30, point.y + 5);
        }
        tick();
        EXPECT_EQ(underneath.presses, 0);
        EXPECT_EQ(screen->getParent(), beneath) << "a tap beside the buttons leaves the screen up";
    }
}

// The result screens drawn over a bright battlefield stand-in on the offscreen canvas.
class ResultScreensLookTest : public GameFixture {
protected:
    ResultScreensLookTest()
    {
        engine::Scene* scene = engine::Scene::create();
        field = engine::LayerColor::create(kGround);
        scene->addChild(field);
        runScene(scene);
    }

    void capture(const std::string& name)
    {
        // One second, against the 0.8 s that the pop takes.
        tick(60);   // the numbers have popped in
        canvas.capture(name);
    }
    engine::Color4B at(float x, float y) const { return canvas.at(x, y); }

    // How many sampled points of the box have the look.
    int points(const engine::Rect& box, bool (*look)(engine::Color4B)) const
    {
        // Samples every second unit both ways, so a box of 80 by 80 gives 40 x 40 = 1600 points; a
        // look that matches adds 1.
        int count = 0;
        for (float y = box.minY(); y < box.maxY(); y += 2)
            for (float x = box.minX(); x < box.maxX(); x += 2) count += look(at(x, y));
        return count;
    }
    // The blue limits keep gold and white apart: below 130 for one, above 220 for the other, so no
    // point counts as both.
    static bool gold(engine::Color4B p) { return p.r > 200 && p.g > 150 && p.b < 130; }
    static bool white(engine::Color4B p) { return p.r > 220 && p.g > 220 && p.b > 220; }
    // Within 20 of (93, 100, 112) in each channel; the bare ground, with green at 143, does not
    // match.
    static bool steel(engine::Color4B p) { return std::abs(p.r - 0x5d) < 20 && std::abs(p.g - 0x64) < 20 && std::abs(p.b - 0x70) < 20; }

    static constexpr engine::Color4B kGround{107, 143, 78, 255};
    OffscreenCanvas canvas;
    engine::LayerColor* field = nullptr;
};

TEST_F(ResultScreensLookTest, BothScreensDimTheFightAndShowTheGradeOnTheSlatePanel)
{
    // The badge threshold of 300 is a little under a fifth of its samples. It differs by screen
    // only in the colour looked for: gold for the victory, steel for the defeat.
    const struct {
        const char* name;
        std::function<engine::Node*()> open;
        engine::Rect number;   // where the kill count stands
        bool (*badge)(engine::Color4B);
        int badgePoints;   // of 1600 sampled over the badge
    } cases[] = {
        {"result-win",
         [] {
             VqWinUi* win = VqWinUi::getInstance();
             win->setGateScore(GATE_SCORE_S);
             win->setGameResult(42, 800);
             return (engine::Node*)win;
         },
         {530, 285, 60, 30},
         gold,
         300},
        {"result-lose",
         [] {
             VqLoseUi* lose = VqLoseUi::getInstance();
             lose->setGameResult(17);
             return (engine::Node*)lose;
         },
         {530, 265, 60, 30},
         steel,
         300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ptr<engine::Node> screen = c.open();
        field->addChild(screen, kResultZ);
        capture(c.name);
        const engine::Color4B corner = at(4, 4);
        // The limit is 143 * 3 / 4 = 107 in whole numbers. Together with the lower bound it
        // rejects both an undimmed field and a black one.
        EXPECT_LT(corner.g, kGround.g * 3 / 4) << "the fight beneath is dimmed";
        EXPECT_GT(corner.g, 10) << "but still seen";
        const engine::Color4B panel = at(175, 75);
        // The ground has far less blue than green (78 against 143), so blue close to or above
        // green means that the panel covers this point.
        EXPECT_GT(int(panel.b), int(panel.g) - 8) << "the slate panel";
        EXPECT_LT(panel.r, 80);
        EXPECT_GT(points({250, 228, 80, 80}, c.badge), c.badgePoints) << "the grade badge stands out";
        EXPECT_GT(points({250, 228, 80, 80}, white), 20) << "with its letter";
        EXPECT_GT(points(c.number, gold), 10) << "the kill count reads in gold";
        EXPECT_GT(points({340, 360, 120, 40}, gold), 30) << "the title's words";
        // Without this the next capture would show both screens, with the field dimmed twice.
        screen->removeFromParent();
    }
}

// A real fight of the first gate, left alone until the post falls: the defeat screen stands over
// the battlefield.
class ResultOverFightTest : public GameFixture {};

TEST_F(ResultOverFightTest, TheBattlefieldNeitherAimsNorFiresUnderTheDefeatScreen)
{
    VqGameManager::sharedGameManager()->setGateId(19201);
    engine::Scene* menu = engine::Scene::create();
    runScene(menu);
    engine::Director::shared()->pushScene(VqGameScene::getInstance());
    tick();
    auto* battle = dynamic_cast<VqGameScene*>(
        findNode(engine::Director::shared()->getRunningScene(), [](engine::Node* n) { return dynamic_cast<VqGameScene*>(n) != nullptr; }));
    ASSERT_NE(battle, nullptr);
    // Searches the scene anew at each call, so it gives null until the screen appears and must not
    // be called for it after its removal.
    auto defeat = [&] { return findNode(battle, [](engine::Node* n) { return dynamic_cast<VqLoseUi*>(n) != nullptr; }); };
    // Waits for at most three minutes of play, 10800 frames, and stops at the first frame that
    // shows the defeat.
    for (int frame = 0; frame < 60 * 180 && !defeat(); ++frame) tick();
    ASSERT_NE(defeat(), nullptr) << "the unguarded post falls";
    tick(60);
    const engine::Vec2 aimedAt = battle->getTouchPoint();
    // Taken as an upper limit: bullets already there may disappear during the touches, but the
    // number must not grow.
    const std::size_t bullets = battle->getBulletArray().size();

    // Presses, holds for half a second, drags across the field and holds again, which gives both
    // aiming and firing time to happen if the battle took the touch.
    touchDown(620, 330);
    tick(30);
    touchMove(180, 300);
    tick(30);
    touchUp(180, 300);
    tick();

    EXPECT_EQ(battle->getTouchPoint().x, aimedAt.x) << "no aim";
    EXPECT_EQ(battle->getTouchPoint().y, aimedAt.y);
    EXPECT_LE(battle->getBulletArray().size(), bullets) << "no new shot";

    defeat()->removeFromParent();   // without the screen the decided fight still takes no aim
    touchDown(620, 330);
    touchUp(620, 330);
    EXPECT_EQ(battle->getTouchPoint().x, aimedAt.x);
}

}   // namespace
