/*
 * Checks the pause screen over a frozen fight: carrying on, leaving for the menu, opening the
 * settings, and keeping touches and the back key from the battle. The fixture pushes a battle
 * scene over a menu scene, lets it run, pauses the director and then opens the dialog. The scene
 * has to run before the pause, because nothing moves afterwards. The tests press buttons by touch
 * or send the back key, then look at the director, the dialog's parent, the walker and the press
 * counters. A last test draws the dialog and checks its pixels.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/VqGameManager.h"
#include "battle/screens/VqPauseUi.h"
#include "data/VqDBManager.h"
#include "engine/actions/Actions.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "menu/VqSetUpUi.h"
#include "support/GameFixture.h"
#include "support/OffscreenCanvas.h"

namespace {

// The battle layer's own back key opens the pause, as the battle's does (counted here).
class BackKeyLayer : public engine::Layer {
public:
    static BackKeyLayer* create()
    {
        auto* layer = new BackKeyLayer();
        layer->init();
        // With its keypad on, this layer competes with the dialog for the back key, so a count of
        // 0 means that the dialog kept the press.
        layer->setKeypadEnabled(true);
        return engine::autoreleased(layer);
    }
    void keyBackClicked() override { ++presses; }
    int presses = 0;
};

// A menu scene beneath a frozen fight: the battle layer has a full-screen button (the battlefield),
// a node moving across it, and the pause dialog open over it, as the pause button leaves them.
class PauseScreenTest : public GameFixture {
protected:
    PauseScreenTest()
    {
        menu = engine::Scene::create();
        menu->addChild(engine::Layer::create());
        runScene(menu);
        engine::Scene* battle = engine::Scene::create();
        field = BackKeyLayer::create();
        battle->addChild(field);
        engine::MenuItem* battlefield = engine::MenuItem::create(&underneath, engine::menuHandler(&PressCounter::onPress));
        // The button covers the whole 800 x 480 screen, so a tap that the dialog lets through
        // anywhere would raise underneath.presses.
        battlefield->setContentSize({800, 480});
        battlefield->setPosition(400, 240);
        field->addChild(engine::Menu::create({battlefield}));
        walker = engine::Node::create();
        field->addChild(walker);
        // 600 units in 10 seconds is 60 a second, or 1 a frame at 60 frames a second. The bounds
        // in the continue test rest on this pace.
        walker->runAction(engine::MoveBy::create(10.0f, {600, 0}));
        engine::Director::shared()->pushScene(battle);
        // Gives the pushed scene time to take over and the walker a head start, so the pause
        // catches it in the middle of its walk.
        tick(30);
        VqGameManager::sharedGameManager()->setGateId(19205);

        engine::Director::shared()->pause();
        pause = VqPauseUi::getInstance();
        EXPECT_NE(pause.get(), nullptr);
        expectCleanLayoutRead();
        pause->showDialog(field);
        tick();
    }

    // Taps the middle of the named button and runs one frame, which a test that counts frames has
    // to add to its own.
    void press(const std::string& handler)
    {
        engine::MenuItem* item = findButton(pause, handler);
        ASSERT_NE(item, nullptr) << handler;
        const engine::Rect box = item->worldBoundingBox();
        tap(box.midX(), box.midY());
        tick();
    }

    // A file that cannot be read comes back as an empty list, the same as an empty file.
    std::vector<uint8_t> saveFile() const
    {
        return engine::FileUtils::shared().getFileData(writableDirectory() + "user.sys").value_or(std::vector<uint8_t>{});
    }

    engine::Scene* menu = nullptr;
    BackKeyLayer* field = nullptr;
    engine::Node* walker = nullptr;
    engine::Ptr<VqPauseUi> pause;
};

TEST_F(PauseScreenTest, ContinueResumesTheFightWhereItStopped)
{
    const float frozenAt = walker->getPositionX();
    tick(60);
    EXPECT_FLOAT_EQ(walker->getPositionX(), frozenAt) << "nothing moves while the dialog is open";

    press("onGoOnEvent");

    EXPECT_FALSE(engine::Director::shared()->isPaused());
    EXPECT_EQ(pause->getParent(), nullptr) << "the dialog has closed";
    tick(6);
    EXPECT_GT(walker->getPositionX(), frozenAt);
    // Six frames here and one inside press() make 7, so the walker may go 7 units, with 1 to
    // spare. Had it made up for the 60 frozen frames, it would be about 60 units further on.
    EXPECT_LT(walker->getPositionX(), frozenAt + 60 * 7 / 60.0f + 1) << "the walk goes on from where it stopped";
    EXPECT_EQ(underneath.presses, 0);
}

TEST_F(PauseScreenTest, TheBackKeyContinuesTheFightAndOnlyTheNextPressReachesTheBattle)
{
    back();
    tick();
    EXPECT_FALSE(engine::Director::shared()->isPaused());
    EXPECT_EQ(pause->getParent(), nullptr);
    EXPECT_EQ(field->presses, 0) << "the press that closed the dialog does not open it again";
    back();
    EXPECT_EQ(field->presses, 1) << "the battle has its back key again";
}

TEST_F(PauseScreenTest, LeavingGoesBackToTheMenuWithoutAResultOrGold)
{
    PLAYER_LOCAL_INFO& info = *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo();
    // `info` refers to the live profile, so the values are copied before the button is pressed.
    // Comparing through the reference afterwards would compare it with itself.
    const int gold = info.mGold;
    const auto scores = info.mGateScores;
    const uint32_t nextGate = info.mNextGateId;
    const std::vector<uint8_t> savedWhenOpened = saveFile();
    // Without this check, two failed reads would give two empty lists and the comparison at the
    // end would pass for nothing.
    EXPECT_FALSE(savedWhenOpened.empty()) << "the dialog saves the profile when it opens";

    press("onSelectEvent");
    tick();

    // The battle was pushed over the menu scene, so leaving has to uncover that same scene and not
    // build a new one.
    EXPECT_EQ(engine::Director::shared()->getRunningScene(), menu);
    EXPECT_FALSE(engine::Director::shared()->isPaused());
    EXPECT_EQ(info.mGold, gold);
    EXPECT_EQ(info.mGateScores, scores);
    EXPECT_EQ(info.mNextGateId, nextGate);
    EXPECT_EQ(saveFile(), savedWhenOpened) << "nothing about the gate is saved";
    EXPECT_EQ(underneath.presses, 0);
}

TEST_F(PauseScreenTest, ATouchBesideTheButtonsIsSwallowed)
{
    for (engine::Vec2 point : {engine::Vec2{30, 30}, engine::Vec2{400, 90}, engine::Vec2{770, 450}}) {
        touchDown(point.x, point.y);
        // Each touch also moves 20 units before it lifts, so a short drag is covered along with
        // the press.
        touchMove(point.x + 20, point.y);
        touchUp(point.x + 20, point.y);
    }
    tick();
    EXPECT_EQ(underneath.presses, 0) << "the battlefield gets no touch";
    EXPECT_EQ(pause->getParent(), field) << "the dialog stays open";
    EXPECT_TRUE(engine::Director::shared()->isPaused());
}

TEST_F(PauseScreenTest, SettingsOpenInsideTheDialogAndTheFightStaysFrozen)
{
    press("onSetUpEvent");
    auto* settings = dynamic_cast<VqSetUpUi*>(findNode(pause, [](engine::Node* n) { return dynamic_cast<VqSetUpUi*>(n) != nullptr; }));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->getParent(), pause.get());
    EXPECT_TRUE(engine::Director::shared()->isPaused());

    settings->onReturnEvent(settings);
    tick();
    // This press goes by touch, so it also shows that the closed settings no longer hold the
    // touches back from the pause screen.
    press("onGoOnEvent");
    EXPECT_FALSE(engine::Director::shared()->isPaused());
    EXPECT_EQ(underneath.presses, 0);
}

TEST_F(PauseScreenTest, TheBackKeyOverTheSettingsClosesOnlyTheSettings)
{
    press("onSetUpEvent");
    // Searches afresh at each call, as a pointer kept from before could not be used once the
    // settings have closed.
    auto settings = [this] { return findNode(pause, [](engine::Node* n) { return dynamic_cast<VqSetUpUi*>(n) != nullptr; }); };
    ASSERT_NE(settings(), nullptr);

    back();
    tick();
    EXPECT_EQ(settings(), nullptr) << "the settings close, as their return button closes them";
    EXPECT_EQ(pause->getParent(), field) << "the pause screen stays";
    EXPECT_TRUE(engine::Director::shared()->isPaused()) << "and the fight stays frozen";

    back();
    tick();
    EXPECT_EQ(pause->getParent(), nullptr) << "the next press carries on";
    EXPECT_FALSE(engine::Director::shared()->isPaused());
    // Two presses closed two dialogs, and neither of them reached the battle layer.
    EXPECT_EQ(field->presses, 0);
}

// The dialog drawn over a bright battlefield stand-in on the offscreen canvas.
class PauseScreenLookTest : public GameFixture {
protected:
    OffscreenCanvas canvas;
};

TEST_F(PauseScreenLookTest, ThePanelAndItsThreeButtonsStandOverTheDimmedFight)
{
    const engine::Color4B ground{107, 143, 78, 255};
    engine::Scene* scene = engine::Scene::create();
    engine::LayerColor* field = engine::LayerColor::create(ground);
    scene->addChild(field);
    // The strip lies at order 1, above its siblings at 0, so a dialog added without a higher order
    // would leave it bright.
    field->addChild(engine::LayerColor::create({255, 255, 255, 255}, 800, 60), 1);   // the HUD strip, above the battlefield
    runScene(scene);
    VqPauseUi::getInstance()->showDialog(field);
    tick();
    canvas.capture("pause");
    auto at = [&](float x, float y) { return canvas.at(x, y); };
    // Three quarters of the ground's green of 143 is 107, so the drawn value has to lie below
    // that.
    EXPECT_LT(at(4, 200).g, ground.g * 3 / 4) << "the fight beneath is dimmed";
    EXPECT_LT(at(4, 30).r, 160) << "and so is its HUD";
    EXPECT_LT(at(262, 90).r, 80) << "the slate panel";
    for (float y : {280.0f, 200.0f, 120.0f}) {   // each button's caption reads light on its plate
        int lightText = 0;
        // Takes 60 samples across the caption, from 340 to 458 in steps of 2, because a single
        // point could fall between the strokes of the letters. More than 8 have to be light.
        for (float x = 340; x < 460; x += 2) {
            const engine::Color4B p = at(x, y);
            lightText += p.r > 200 && p.g > 200 && p.b > 180;
        }
        EXPECT_GT(lightText, 8) << "the caption at y " << y;
    }
}

}   // namespace
