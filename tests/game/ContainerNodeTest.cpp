// The menu root's screen stack: what is shown, what is kept alive, and what is cleaned up.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu/VqHomeUi.h"
#include "app/VqMainUi.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/ProbeNode.h"

namespace {

class ContainerNodeTest : public GameFixture {
protected:
    // The root is put in a running scene because a screen counts as running only when the tree
    // above it runs.
    ContainerNodeTest()
    {
        root = VqMainUi::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(root);
        runScene(scene);
    }

    // The probe writes its name with "enter" or "exit" to the journal, which gives the order in
    // which screens come and go.
    ProbeNode* probe(const std::string& name) { return ProbeNode::make(name, &journal); }
    // Both conditions are needed: the right parent shows where the screen hangs, and running shows
    // that it has entered the scene.
    bool shows(engine::Node* node) const { return node->getParent() == root && node->isRunning(); }

    VqMainUi* root = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ContainerNodeTest, PushKeepsTheCoveredScreenAliveAndPopShowsItAgain)
{
    engine::Ptr<ProbeNode> a = probe("a"), b = probe("b");
    root->pushNode(a);
    root->pushNode(b);
    // Until this tick the pool holds a reference of its own to each probe, and the counts below
    // would be one too high.
    tick();   // the pool lets go of the new screens
    EXPECT_EQ(root->getCurrentNode(), b.get());
    EXPECT_FALSE(shows(a)) << "a covered screen leaves the display";
    EXPECT_TRUE(shows(b));
    // Ours, the root's stack: the stack alone keeps a covered screen alive.
    EXPECT_EQ(a->referenceCount(), 2u);

    journal.clear();
    root->popNode();
    EXPECT_EQ(root->getCurrentNode(), a.get());
    EXPECT_TRUE(shows(a));
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(b->referenceCount(), 1u) << "the popped screen is released";
    // The leaving screen exits before the one below it enters, so the two are not running
    // together.
    EXPECT_EQ(journal, (std::vector<std::string>{"b exit", "a enter"}));

    root->popNode();
    EXPECT_EQ(root->getCurrentNode(), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    root->popNode();   // empty container and empty stack: nothing happens
    EXPECT_EQ(root->getCurrentNode(), nullptr);
    EXPECT_EQ(root->getStackSize(), 0u);
}

TEST_F(ContainerNodeTest, PushCancelsTheCoveredScreensTimersAndActionsForGood)
{
    engine::Ptr<ProbeNode> a = probe("a");
    root->pushNode(a);
    a->schedule(&ProbeNode::timerA, 0.1f);
    a->runAction(engine::MoveBy::create(1.0f, {100, 0}));
    // The push takes the first screen off the display, which must stop both the timer and the move
    // started just above.
    root->pushNode(probe("b"));
    root->popNode();
    // Drops the enter and exit lines, so that only a surviving timer could write. The 30 ticks
    // make half a second, in which a timer of 0.1 s would have fired several times.
    journal.clear();
    tick(30);
    EXPECT_EQ(a->numberOfRunningActions(), 0u);
    EXPECT_EQ(journal, std::vector<std::string>{}) << "timers from before the push stay cancelled";
}

TEST_F(ContainerNodeTest, ReplaceSwapsTheCurrentScreenAndLeavesTheStack)
{
    engine::Ptr<ProbeNode> a = probe("a"), b = probe("b"), c = probe("c");
    root->pushNode(a);
    root->pushNode(b);
    root->replaceNode(c);
    tick();
    EXPECT_EQ(root->getCurrentNode(), c.get());
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(b->referenceCount(), 1u);
    // The one entry is the first screen. The replaced one was not put on the stack, so its last
    // reference is the test's own.
    EXPECT_EQ(root->getStackSize(), 1u);
    root->popNode();
    EXPECT_EQ(root->getCurrentNode(), a.get()) << "the stack under a replaced screen is untouched";
}

TEST_F(ContainerNodeTest, ReplacingTheShownScreenWithItselfKeepsItAlive)
{
    // No reference is kept here on purpose. If the container let go of the old screen before
    // taking hold of the new one, the screen would be destroyed halfway through the replacement.
    root->pushNode(probe("a"));
    tick();   // the container and its display hold the screen's only references
    auto* shown = static_cast<ProbeNode*>(root->getCurrentNode());
    bool destroyed = false;
    shown->destroyed = &destroyed;
    journal.clear();
    root->replaceNode(shown);
    tick();
    // Must come before the pointer is used again, as it would dangle if the screen had been
    // destroyed.
    ASSERT_FALSE(destroyed);
    EXPECT_EQ(root->getCurrentNode(), shown);
    EXPECT_TRUE(shows(shown));
    EXPECT_EQ(shown->referenceCount(), 2u) << "one reference for the container, one for the display";
    EXPECT_EQ(journal, (std::vector<std::string>{"a exit", "a enter"}));
    // The flag is a local of this test and the screen outlives it, so the pointer is cleared
    // before the flag goes.
    shown->destroyed = nullptr;
}

TEST_F(ContainerNodeTest, ClearDropsTheStackButKeepsTheCurrentScreen)
{
    engine::Ptr<ProbeNode> a = probe("a"), b = probe("b");
    root->pushNode(a);
    root->pushNode(b);
    root->clearNode();
    tick();
    EXPECT_EQ(a->referenceCount(), 1u);
    EXPECT_TRUE(shows(b));
    // With the stack emptied there is nothing to come back to, so the pop leaves the container
    // empty.
    root->popNode();
    EXPECT_EQ(root->getCurrentNode(), nullptr);
}

TEST_F(ContainerNodeTest, PushingNothingLeavesTheContainerEmptyAndPopComesBack)
{
    engine::Ptr<ProbeNode> a = probe("a");
    root->pushNode(a);
    // A null push still moves the current screen to the stack, which is why the pop below can
    // bring it back.
    root->pushNode(nullptr);
    EXPECT_EQ(root->getCurrentNode(), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    root->popNode();
    EXPECT_TRUE(shows(a));
}

TEST_F(ContainerNodeTest, DestroyingTheContainerReleasesEveryScreen)
{
    engine::Ptr<ProbeNode> a = probe("a"), b = probe("b");
    {
        engine::Ptr<VqMainUi> other = VqMainUi::create();
        other->pushNode(a);
        other->pushNode(b);
        other->removeFromParent();
    }
    // The block's end drops the test's reference, but the pool's keeps the container alive until
    // this tick.
    tick();   // the pool lets go of the container
    // One of these screens was on the stack and the other was current, so the counts cover both
    // places where the container holds references.
    EXPECT_EQ(a->referenceCount(), 1u);
    EXPECT_EQ(b->referenceCount(), 1u);
}

TEST_F(ContainerNodeTest, TheMenuSceneStartsOnTheHomeScreenWithItselfAsContainer)
{
    runScene(VqMainUi::scene());
    tick();
    // The menu root is the scene's first child. Should it be of another type, the cast gives null
    // and the assertion stops the test before it is used.
    auto* menuRoot = dynamic_cast<VqMainUi*>(engine::Director::shared()->getRunningScene()->getChildren().at(0));
    ASSERT_NE(menuRoot, nullptr);
    auto* home = dynamic_cast<VqHomeUi*>(menuRoot->getCurrentNode());
    ASSERT_NE(home, nullptr);
    // Screens open others through their container, so the home screen needs this link from the
    // start.
    EXPECT_EQ(home->getContainer(), menuRoot);
    EXPECT_TRUE(home->isRunning());
    EXPECT_EQ(menuRoot->getStackSize(), 0u);
}

}   // namespace
