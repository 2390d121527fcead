/*
 * Walks between menu, pre-game screen and battle through real scene changes and checks where each
 * one lands. A button or a VqSceneFlow call asks for the change, a tick lets it happen, and
 * runningRoot then finds the new screen by its type. Two stacks are followed: the director's
 * scenes, where the menu lies beneath the fight, and the menu's own screens, which decide where
 * going back leads.
 */
#include <gtest/gtest.h>

#include "app/VqGameManager.h"
#include "app/VqMainUi.h"
#include "app/VqSceneFlow.h"
#include "battle/VqGameScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "menu/VqCopyUi.h"
#include "menu/VqGateUi.h"
#include "pregame/VqPreGameUI.h"
#include "profile/VqPlayerInfo.h"
#include "support/BattleFixture.h"

namespace {

class BattleSceneFlowTest : public BattleFixture {
protected:
    // Looks only at the direct children of the running scene. Null means that no scene runs or
    // that another screen is on, so the result also tells which screen is showing.
    template <class Root>
    static Root* runningRoot()
    {
        engine::Scene* running = engine::Director::shared()->getRunningScene();
        if (!running) return nullptr;
        for (engine::Node* child : running->getChildren())
            if (auto* root = dynamic_cast<Root*>(child)) return root;
        return nullptr;
    }
};

TEST_F(BattleSceneFlowTest, PreGameStartReplacesItsSceneWithTheBattleAndLeavingFindsTheGateScreen)
{
    runScene(VqMainUi::scene());
    VqMainUi* menu = runningRoot<VqMainUi>();
    ASSERT_NE(menu, nullptr);
    VqGateUi* gates = VqGateUi::getInstance();
    // The chapter is chosen before the gate screen is pushed; its first button then leads to gate
    // 19201.
    gates->setCopyId(19101);
    gates->setContainer(menu);
    menu->pushNode(gates);

    engine::MenuItem* first = findButton(gates, "onOpenGateOne");
    ASSERT_NE(first, nullptr);
    first->activate();
    tick();
    ASSERT_NE(runningRoot<VqPreGameUI>(), nullptr);
    // The menu's scene stays below and the pre-game scene lies on top of it.
    EXPECT_EQ(engine::Director::shared()->sceneCount(), 2u);

    findButton(runningRoot<VqPreGameUI>(), "onStartGame")->activate();
    tick();
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(VqGameManager::sharedGameManager()->getGateId(), 19201u);
    EXPECT_EQ(engine::Director::shared()->sceneCount(), 2u) << "the battle took the pre-game scene's place";

    VqSceneFlow::backToMenu();
    tick();
    // Comparing with the pointer from the start shows that the old menu came back and no new one
    // was built.
    ASSERT_EQ(runningRoot<VqMainUi>(), menu);
    EXPECT_EQ(menu->getCurrentNode(), gates);
}

TEST_F(BattleSceneFlowTest, AFightStartedAtLaunchRunsOverTheWayToItsGate)
{
    // No menu was run before, so the call itself has to provide the scene that backToMenu later
    // uncovers.
    VqSceneFlow::startFightFromLaunch(19204);
    tick();
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(VqGameManager::sharedGameManager()->getGateId(), 19204u);
    EXPECT_EQ(engine::Director::shared()->sceneCount(), 2u);

    VqSceneFlow::backToMenu();
    tick();
    VqMainUi* menu = runningRoot<VqMainUi>();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(dynamic_cast<VqGateUi*>(menu->getCurrentNode()), nullptr);
    // The size counts the screens beneath the current one and leaves out the gate screen itself.
    EXPECT_EQ(menu->getStackSize(), 3u) << "home, world map and chapters beneath the gate screen";
    menu->popNode();
    EXPECT_NE(dynamic_cast<VqCopyUi*>(menu->getCurrentNode()), nullptr);
}

// "Next" on the victory over a chapter's last gate opens the next chapter's first gate; "back" from
// there lands on that chapter, where the marker stands on the gate that was about to be played.
TEST_F(BattleSceneFlowTest, NextAfterAChaptersLastGateThenBackLandsOnTheNextChapter)
{
    // The ids run on with three gates to a chapter: 19203 ends chapter 19101, so 19204 opens
    // 19102, and 19218, the eighteenth gate, ends the sixth chapter, so 19219 opens 19107.
    struct Case {
        unsigned won, next, nextChapter;
    };
    for (const Case c : {Case{19203, 19204, 19102}, Case{19206, 19207, 19103}, Case{19218, 19219, 19107}}) {
        SCOPED_TRACE(c.won);
        VqSceneFlow::startFightFromLaunch(c.won);
        tick();
        ASSERT_NE(scene(), nullptr);
        // Both the profile's next gate and the manager's current gate have to be moved on before
        // the pre-game screen opens, as the way back is checked against the new gate.
        profile()->getLocalInfo()->mNextGateId = c.next;   // the victory over c.won opened c.next
        VqGameManager::sharedGameManager()->setGateId(c.next);   // what the victory's "next" does
        VqSceneFlow::openPreGameAgain();
        tick();
        VqPreGameUI* preGame = runningRoot<VqPreGameUI>();
        ASSERT_NE(preGame, nullptr);
        findButton(preGame, "onExit")->activate();
        tick();

        VqMainUi* menu = runningRoot<VqMainUi>();
        ASSERT_NE(menu, nullptr);
        auto* gates = dynamic_cast<VqGateUi*>(menu->getCurrentNode());
        ASSERT_NE(gates, nullptr);
        EXPECT_EQ(gates->getCopyId(), c.nextChapter);
        EXPECT_EQ(gates->getMarkedPosition(), 0) << "the marker on its first gate, the next open one";
        EXPECT_EQ(menu->getStackSize(), 3u) << "home, world map and that area's chapters beneath it";
        menu->popNode();
        auto* carousel = dynamic_cast<VqCopyUi*>(menu->getCurrentNode());
        ASSERT_NE(carousel, nullptr);
        engine::Director::shared()->popScene();   // the next case starts from launch again
        tick();
    }
}

}   // namespace
