#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <filesystem>
#include <fstream>

#include "app/VqSceneFlow.h"
#include "battle/VqGameScene.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "engine/platform/FileUtils.h"
#include "app/VqGameManager.h"
#include "pregame/VqPreGameUI.h"
#include "pregame/VqUplevelUi.h"
#include "pregame/VqWeaponUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/TableView.h"
#include "pregame/AllEquipItem.h"
#include "pregame/VqGateBrief.h"
#include "engine/scene/NodeDescription.h"
#include "support/GameFixture.h"
#include "support/OffscreenCanvas.h"

namespace {

engine::Vec2 centreOf(engine::Node* node)
{
    return node->convertToWorldSpace(node->getAnchorPointInPoints());
}

// A layer that counts the touches it is offered.
class TouchCounter : public engine::Layer {
public:
    static TouchCounter* make()
    {
        auto* layer = new TouchCounter();
        layer->init();
        layer->setTouchEnabled(true);
        return engine::autoreleased(layer);
    }
    bool touchBegan(engine::Touch*) override
    {
        ++touches;
        return true;
    }
    int touches = 0;
};

class PreGameScreenTest : public GameFixture {
protected:
    PreGameScreenTest()
    {
        profile = VqDBManager::sharedDBManager()->getPlayerInfo();
        profile->setStep(0);        // past the weapon guide unless a test wants it
        profile->setSkillStep(1);   // and past the upgrade guide
    }

    // Shows a new pre-game screen in a scene of its own, as the gate screen does.
    VqPreGameUI* open(unsigned gateId = 0, engine::Node* beneath = nullptr)
    {
        screen = VqPreGameUI::getInstance();
        if (gateId) screen->setGateId(gateId);
        engine::Scene* scene = engine::Scene::create();
        if (beneath) scene->addChild(beneath);
        scene->addChild(screen);
        runScene(scene);
        return screen;
    }

    static bool battleRuns()
    {
        return findNode(engine::Director::shared()->getRunningScene(),
                        [](engine::Node* node) { return dynamic_cast<VqGameScene*>(node) != nullptr; }) != nullptr;
    }

    VqWeaponUi* weaponScreen() { return dynamic_cast<VqWeaponUi*>(screen->getChildUi()); }

    void press(engine::Node* button)
    {
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = centreOf(button);
        tap(at.x, at.y);
    }

    VqPlayerInfo* profile = nullptr;
    VqPreGameUI* screen = nullptr;
};

TEST_F(PreGameScreenTest, PicturesOfBothTabsDrawWithoutMissingPictures)
{
    OffscreenCanvas canvas;
    profile->setStep(-1);
    open(19201);
    tick();
    canvas.capture("pregame-weapon-guide");
    tap(400, 240);
    tick();
    canvas.capture("pregame-weapons");
    auto* weapons = dynamic_cast<VqWeaponUi*>(screen->getChildUi());
    ASSERT_NE(weapons, nullptr);
    weapons->getList()->setContentOffset(weapons->getList()->maxContainerOffset());
    tick();
    canvas.capture("pregame-weapons-locked");
    press(screen->getUpdateButton());
    tick(2);
    canvas.capture("pregame-upgrade");
    for (const char* fault : {"cannot load picture", "file not found", "layout "}) EXPECT_FALSE(logged(fault)) << fault;
}

TEST_F(PreGameScreenTest, OpensOnTheWeaponTabWithThePlayersGold)
{
    open(19201);
    ASSERT_NE(weaponScreen(), nullptr);
    EXPECT_EQ(screen->getChildUiNode()->getChildrenCount(), 1u);
    EXPECT_FALSE(screen->getWeaponButton()->isEnabled());
    EXPECT_TRUE(screen->getUpdateButton()->isEnabled());
    EXPECT_TRUE(screen->getStartButton()->isVisible());
    EXPECT_EQ(screen->getGoldNumLabel()->getString(), "2000");
}

TEST_F(PreGameScreenTest, TabsBuildAFreshScreenFromTheProfile)
{
    open(19201);
    engine::Ptr<VqWeaponUi> first(weaponScreen());
    ASSERT_TRUE(first);
    // Select the second row and equip the weapon of the third, then leave the tab.
    first->setWeaponTag(1);
    profile->equipWeapon(10004);

    press(screen->getUpdateButton());
    tick();
    EXPECT_NE(dynamic_cast<VqUplevelUi*>(screen->getChildUi()), nullptr);
    EXPECT_EQ(screen->getChildUiNode()->getChildrenCount(), 1u);
    EXPECT_TRUE(screen->getWeaponButton()->isEnabled());
    EXPECT_FALSE(screen->getUpdateButton()->isEnabled());
    EXPECT_EQ(playedSounds().back(), "80006.ogg");

    press(screen->getWeaponButton());
    tick();
    VqWeaponUi* second = weaponScreen();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());
    EXPECT_EQ(screen->getChildUiNode()->getChildrenCount(), 1u);
    EXPECT_FALSE(screen->getWeaponButton()->isEnabled());
    EXPECT_TRUE(screen->getUpdateButton()->isEnabled());
    EXPECT_EQ(second->getWeaponTag(), 0u) << "the selection starts again on the first row";
    EXPECT_EQ(second->getItems()[2]->getLocalEquipInfo()->getLocalInfo()->mId, 10004);
    EXPECT_TRUE(second->getItems()[2]->getCanEquip()) << "what the profile stores persists";
    EXPECT_EQ(playedSounds().back(), "80006.ogg");
}

TEST_F(PreGameScreenTest, GoldLabelFollowsTheProfileWithinAFrame)
{
    open(19201);
    const int changes[] = {-500, 12345, -13845};
    for (int change : changes) {
        profile->addGold(change);
        tick();
        EXPECT_EQ(screen->getGoldNumLabel()->getString(), std::to_string(profile->getGoldNum())) << change;
    }
    // Spending on the upgrade tab shows on the next frame.
    profile->addGold(2000 - profile->getGoldNum());
    press(screen->getUpdateButton());
    tick();
    auto* upgrades = dynamic_cast<VqUplevelUi*>(screen->getChildUi());
    ASSERT_NE(upgrades, nullptr);
    press(upgrades->getBuyButton());
    ASSERT_LT(profile->getGoldNum(), 2000);
    tick();
    EXPECT_EQ(screen->getGoldNumLabel()->getString(), std::to_string(profile->getGoldNum()));
}

TEST_F(PreGameScreenTest, StartFightsTheChosenGateOrTheFightStatesGate)
{
    const struct {
        unsigned chosen;       // from the gate screen; 0 when a result screen opened the screen
        unsigned fightState;   // the gate the fight state held before
        unsigned fought;
    } cases[] = {
        {19236, 19201, 19236},
        {0, 19201, 19201},   // retry
        {0, 19202, 19202},   // go on to the next gate
        {19204, 0, 19204},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fought);
        VqGameManager* fight = VqGameManager::sharedGameManager();
        fight->setGateId(c.fightState);
        open(c.chosen);
        press(screen->getStartButton());
        tick();
        EXPECT_EQ(fight->getGateId(), c.fought);
        ASSERT_NE(fight->getGateInfo(), nullptr);
        EXPECT_EQ(static_cast<unsigned>(fight->getGateInfo()->getLocalInfo()->mId), c.fought);
        EXPECT_EQ(playedSounds().back(), "80003.ogg");
    }
}

// A battle map that cannot be read would be a fight without monsters, won at once: the fight is
// refused with a tip and a log line, the screen stays, nothing is saved; once the map reads, the
// start button starts it.
TEST_F(PreGameScreenTest, AFightWhoseMapCannotBeReadIsRefused)
{
    const unsigned gate = 19201;
    const int mapId = VqDBManager::sharedDBManager()->getLocalGateInfoById(gate)->getLocalInfo()->mMapId;
    const std::string broken = writableDirectory() + "broken/";
    std::filesystem::create_directories(broken + "res/map");
    std::ofstream(broken + VqResourcePaths::battleMap(mapId)) << "<map version=\"1.0\" <objectgroup";
    engine::FileUtils::shared().setSearchPaths({broken, OUTPOST_RESOURCES});

    open(gate);
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        clearLog();
        press(screen->getStartButton());
        tick(2);
        EXPECT_EQ(engine::Director::shared()->getRunningScene(), screen->getParent()) << "still the pre-game screen";
        EXPECT_EQ(shortTip(), VqResourcePaths::kMapUnreadableTip);
        EXPECT_TRUE(
            logged("the fight of gate 19201 does not start: its battle map " + VqResourcePaths::battleMap(mapId) + " cannot be read"));
    }
    EXPECT_FALSE(std::filesystem::exists(writableDirectory() + "user.sys")) << "nothing saved";

    std::filesystem::remove_all(broken);
    press(screen->getStartButton());
    tick(2);
    EXPECT_TRUE(battleRuns()) << "the map reads again: the fight starts";
}

// Straight from the launch (--gate), a refused fight leaves the player on the gate's pre-game screen.
TEST_F(PreGameScreenTest, AFightFromTheLaunchWhoseMapCannotBeReadOpensThePreGameScreen)
{
    const int mapId = VqDBManager::sharedDBManager()->getLocalGateInfoById(19204)->getLocalInfo()->mMapId;
    const std::string broken = writableDirectory() + "broken/";
    std::filesystem::create_directories(broken + "res/map");
    std::ofstream(broken + VqResourcePaths::battleMap(mapId)) << "not a map";
    engine::FileUtils::shared().setSearchPaths({broken, OUTPOST_RESOURCES});

    VqSceneFlow::startFightFromLaunch(19204);
    tick(2);
    engine::Scene* running = engine::Director::shared()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(battleRuns());
    EXPECT_NE(findNode(running, [](engine::Node* node) { return dynamic_cast<VqPreGameUI*>(node) != nullptr; }), nullptr);
    EXPECT_EQ(shortTip(), VqResourcePaths::kMapUnreadableTip);
    EXPECT_EQ(engine::Director::shared()->sceneCount(), 2u) << "over the menu, which shows the gate screen";
}

TEST_F(PreGameScreenTest, BackReturnsToTheSceneBeneath)
{
    engine::Scene* menu = engine::Scene::create();
    runScene(menu);
    screen = VqPreGameUI::getInstance();
    engine::Scene* pregame = engine::Scene::create();
    pregame->addChild(screen);
    engine::Director::shared()->pushScene(pregame);
    tick();
    ASSERT_EQ(engine::Director::shared()->getRunningScene(), pregame);

    press(findButton(screen, "onExit"));
    tick();
    EXPECT_EQ(engine::Director::shared()->getRunningScene(), menu);
    EXPECT_EQ(engine::Director::shared()->sceneCount(), 1u);
    EXPECT_EQ(playedSounds().back(), "80003.ogg");
}

TEST_F(PreGameScreenTest, ClaimsTouchesWhileItsListAndButtonsAnswerFirst)
{
    TouchCounter* beneath = TouchCounter::make();
    open(19201, beneath);
    tap(110, 230);   // the left column between the tabs and the start button
    EXPECT_EQ(beneath->touches, 0);

    // A finger dragged on the weapon list scrolls it.
    engine::TableView* list = weaponScreen()->getList();
    const engine::Vec2 before = list->getContentOffset();
    const engine::Vec2 start = list->convertToWorldSpace({110, 100});
    touchDown(start.x, start.y);
    for (int step = 1; step <= 10; ++step) {
        touchMove(start.x, start.y + step * 10);
        tick();
    }
    touchUp(start.x, start.y + 100);
    EXPECT_GT(list->getContentOffset().y, before.y + 50);
    EXPECT_EQ(beneath->touches, 0);
}

}   // namespace

namespace {

// The pictures and texts the screen's gate brief shows, in drawing order.
std::vector<std::string> briefOf(engine::Node* screen)
{
    std::vector<std::string> shown;
    for (engine::Node* child : screen->getChildren()) {
        if (!dynamic_cast<VqGateBrief*>(child)) continue;
        for (engine::Node* part : child->getChildren()) {
            engine::NodeDescription description;
            part->describe(description);
            shown.push_back(description.text.value_or(description.frame.value_or(description.texture.value_or("?"))));
        }
    }
    return shown;
}

}   // namespace

TEST_F(PreGameScreenTest, TheGateAboutToBeFoughtIsNamedWithItsChapterAndItsMonsters)
{
    // Gate 19205, the second of chapter 2: one kind of walker. Gate 19236, the boss gate that ends
    // chapter 12: five kinds, the boss among them, each shown once in the order they come (the
    // boss last, after the gate's ordinary waves).
    open(19205);
    EXPECT_EQ(briefOf(screen), (std::vector<std::string>{"res/map/302.png", "第 2 章 · 第 2 关", "12001_walk_0_00.png"}));
    open(19236);
    EXPECT_EQ(briefOf(screen),
              (std::vector<std::string>{"res/map/312.png", "第 12 章 · 第 3 关", "12005_walk_0_00.png", "12006_walk_0_00.png",
                                        "12008_walk_0_00.png", "12007_walk_0_00.png", "12117_alive_00.png"}));
}
