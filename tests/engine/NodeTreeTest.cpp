/*
 * Checks the node tree's bookkeeping: child order, drawing order, enter and exit notifications,
 * and what happens to timers and actions when nodes are paused, removed or destroyed. Probe nodes
 * write their events into the fixture's shared journal, so one string list shows both what ran and
 * in which order across nodes. Tests build a tree, clear the journal to drop the set-up events,
 * act or tick, and compare. New nodes are also held by a pool that lets go on a tick, so a node
 * that is removed and used after a tick needs a Ptr of its own.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Ptr.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"
#include "support/ProbeNode.h"

using engine::Node;
using engine::Ptr;
using engine::Scene;

namespace {

class NodeTree : public HeadlessFixture {
protected:
    // The probe keeps a pointer to the journal, so it writes straight into the list the test
    // compares.
    ProbeNode* probe(const std::string& name) { return ProbeNode::make(name, &journal); }

    // Children added under this scene are running at once and get their enter notification during
    // addChild. The journal is handed over empty.
    Scene* runningRoot()
    {
        Scene* scene = Scene::create();
        runScene(scene);
        journal.clear();
        return scene;
    }

    // The cast is unchecked, so the parent may hold nothing but ProbeNodes. A plain Node among the
    // children would be undefined behaviour.
    static std::string names(Node* parent)
    {
        std::string result;
        for (Node* child : parent->getChildren()) result += static_cast<ProbeNode*>(child)->name;
        return result;
    }

    std::vector<std::string> journal;
};

// One operation on the parent under test. Remove ignores z, and Read ignores both name and z,
// which is why the table passes zeros there.
struct OrderStep {
    enum Kind { Add, Reorder, SetZ, Remove, AddAgain, Read } kind;   // Read: the children are read (sorted) then
    char name;
    int z;
};

// The expected string does double duty: its letters give the final child order, and its length the
// final child count.
struct OrderCase {
    const char* what;
    std::vector<OrderStep> steps;
    const char* expected;
};

TEST_F(NodeTree, ChildrenAreOrderedByZThenByArrival)
{
    // In the removal case the first Read sorts the children to d, a, b, e, c; taking out b and
    // then d must leave a, e, c. Reads between the steps matter because sorting happens on
    // reading, so they make later changes act on an already sorted list.
    const std::vector<OrderCase> cases = {
        {"equal z keeps arrival", {{OrderStep::Add, 'a', 0}, {OrderStep::Add, 'b', 0}, {OrderStep::Add, 'c', 0}}, "abc"},
        {"lower z first", {{OrderStep::Add, 'a', 2}, {OrderStep::Add, 'b', -1}, {OrderStep::Add, 'c', 0}}, "bca"},
        {"reorder to the same z moves behind its equals",
         {{OrderStep::Add, 'a', 0}, {OrderStep::Add, 'b', 0}, {OrderStep::Add, 'c', 0}, {OrderStep::Reorder, 'a', 0}},
         "bca"},
        {"reorder below",
         {{OrderStep::Add, 'a', 0}, {OrderStep::Add, 'b', 0}, {OrderStep::Add, 'c', 0}, {OrderStep::Reorder, 'c', -5}},
         "cab"},
        {"setZOrder on the child reorders in the parent",
         {{OrderStep::Add, 'a', 1}, {OrderStep::Add, 'b', 1}, {OrderStep::Add, 'c', 3}, {OrderStep::SetZ, 'a', 1}},
         "bac"},
        {"depth-sorted actors",
         {{OrderStep::Add, 'a', 1000 - 300},
          {OrderStep::Add, 'b', 1000 - 100},
          {OrderStep::Add, 'c', 1000 - 200},
          {OrderStep::SetZ, 'b', 1000 - 400}},
         "bac"},
        {"removals keep the order of the rest",
         {{OrderStep::Add, 'a', 0}, {OrderStep::Add, 'b', 0}, {OrderStep::Add, 'c', 1}, {OrderStep::Add, 'd', -1}, {OrderStep::Add, 'e', 0},
          {OrderStep::Read, 0, 0}, {OrderStep::Remove, 'b', 0}, {OrderStep::Read, 0, 0}, {OrderStep::Remove, 'd', 0}},
         "aec"},
        {"a child removed after a reorder",
         {{OrderStep::Add, 'a', 2}, {OrderStep::Add, 'b', 0}, {OrderStep::Add, 'c', 1}, {OrderStep::Read, 0, 0}, {OrderStep::Reorder, 'c', 3},
          {OrderStep::Read, 0, 0}, {OrderStep::Remove, 'b', 0}},
         "ac"},
        {"a child added again arrives anew",
         {{OrderStep::Add, 'a', 0}, {OrderStep::Add, 'b', 0}, {OrderStep::Add, 'c', 0}, {OrderStep::Remove, 'a', 0}, {OrderStep::Remove, 'c', 0},
          {OrderStep::Read, 0, 0}, {OrderStep::AddAgain, 'a', 0}, {OrderStep::Add, 'd', 0}, {OrderStep::Read, 0, 0}, {OrderStep::Remove, 'b', 0}},
         "ad"},
    };
    for (const OrderCase& c : cases) {
        Ptr<Node> parent = Node::create();
        // Keeps removed probes reachable for AddAgain and for the parent check below. The pointers
        // own nothing; they stay valid because no tick runs inside the loop.
        std::map<char, ProbeNode*> nodes;
        for (const OrderStep& step : c.steps) {
            switch (step.kind) {
            case OrderStep::Add:
                nodes[step.name] = probe(std::string(1, step.name));
                parent->addChild(nodes[step.name], step.z);
                break;
            case OrderStep::Reorder: parent->reorderChild(nodes[step.name], step.z); break;
            case OrderStep::SetZ: nodes[step.name]->setZOrder(step.z); break;
            case OrderStep::Remove: parent->removeChild(nodes[step.name]); break;
            case OrderStep::AddAgain: parent->addChild(nodes[step.name], step.z); break;
            case OrderStep::Read: parent->getChildren(); break;
            }
        }
        // The count is taken before names() reads the children, so it must be right without a sort
        // having happened first.
        EXPECT_EQ(parent->getChildrenCount(), std::string(c.expected).size()) << c.what;
        EXPECT_EQ(names(parent), c.expected) << c.what;
        // A probe must point to this parent exactly when its letter is in the expected string, so
        // a removed child that kept its parent link fails here.
        for (const auto& [name, node] : nodes)
            EXPECT_EQ(node->getParent() == parent, std::string(c.expected).find(name) != std::string::npos) << c.what << ": " << name;
    }
}

TEST_F(NodeTree, VisitDrawsNegativeZBelowTheParentAndTheRestAbove)
{
    ProbeNode* parent = probe("p");
    ProbeNode* above = probe("above");
    ProbeNode* below = probe("below");
    ProbeNode* zero = probe("zero");
    ProbeNode* deep = probe("deep");
    ProbeNode* hidden = probe("hidden");
    parent->addChild(above, 5);
    parent->addChild(zero, 0);
    parent->addChild(below, -1);
    // A negative z counts within the node's own parent, so this one is drawn before "below", which
    // in turn is drawn before "p".
    below->addChild(deep, -3);
    parent->addChild(hidden, 2);
    // Hiding a node hides its subtree: neither "hidden" nor its child, visible in itself, may show
    // up in the journal.
    hidden->setVisible(false);
    hidden->addChild(probe("hiddenChild"));

    auto backend = engine::createNullBackend();
    engine::RenderContext context(*backend);
    // The tree is visited directly, without a running scene, so the journal holds draw events and
    // no enter events.
    parent->visit(context);
    EXPECT_EQ(journal, (std::vector<std::string>{"deep draw", "below draw", "p draw", "zero draw", "above draw"}));
}

TEST_F(NodeTree, EnterAndExitFollowTheRunningTreeRecursively)
{
    Scene* root = runningRoot();
    ProbeNode* a = probe("a");
    ProbeNode* b = probe("b");
    ProbeNode* c = probe("c");
    // Added in the opposite order to their z, so the notifications below show that children are
    // told in z order, not in order of arrival.
    a->addChild(c, 1);
    a->addChild(b, 0);
    EXPECT_TRUE(journal.empty()) << "a tree that is not running gets no notification";

    root->addChild(a);
    EXPECT_EQ(journal, (std::vector<std::string>{"a enter", "b enter", "c enter"}));
    EXPECT_TRUE(a->isRunning() && b->isRunning() && c->isRunning());

    journal.clear();
    // Holds the subtree across the removal, because the scene gives up its reference there and the
    // node is added again afterwards.
    Ptr<Node> keep = a;
    root->removeChild(a, false);
    // Exit runs in the same direction as enter: the parent first, then its children by z.
    EXPECT_EQ(journal, (std::vector<std::string>{"a exit", "b exit", "c exit"}));
    EXPECT_FALSE(a->isRunning() || b->isRunning() || c->isRunning());

    journal.clear();
    root->addChild(a);
    EXPECT_EQ(journal, (std::vector<std::string>{"a enter", "b enter", "c enter"})) << "each time it enters";

    journal.clear();
    ProbeNode* late = probe("late");
    b->addChild(late);
    EXPECT_EQ(journal, (std::vector<std::string>{"late enter"})) << "added to a running parent";
}

TEST_F(NodeTree, RemovalWithCleanupStopsTimersAndActionsOfTheWholeSubtree)
{
    Scene* root = runningRoot();
    // Both passes share one root, so each pass ends by removing its subtree with clean-up.
    // Otherwise the timer kept by a pass without clean-up would go on writing into the journal.
    for (bool cleanup : {true, false}) {
        journal.clear();
        ProbeNode* parent = probe("p");
        ProbeNode* child = probe("c");
        parent->addChild(child);
        root->addChild(parent);
        child->schedule(&ProbeNode::timerB);
        // Held by a Ptr because the removal with clean-up drops the action from the node, and its
        // step count is still read after that.
        Ptr<ProbeAction> action = ProbeAction::make(10);
        child->runAction(action);
        journal.clear();
        tick();
        ASSERT_EQ(journal, (std::vector<std::string>{"c B"}));
        ASSERT_EQ(action->steps, 1);

        // The tick above has emptied the pool, so without this reference the removal would destroy
        // the parent and its child.
        Ptr<Node> keep = parent;
        root->removeChild(parent, cleanup);
        // Drops the exit events that the removal has just written.
        journal.clear();
        tick(3);
        EXPECT_TRUE(journal.empty()) << "out of the tree nothing runs (cleanup " << cleanup << ")";
        EXPECT_EQ(action->steps, 1);
        // Without clean-up the timer and the action are suspended rather than dropped: both still
        // count as present although neither ran in the three ticks.
        EXPECT_EQ(child->numberOfRunningActions(), cleanup ? 0u : 1u);
        EXPECT_EQ(child->isScheduled(&ProbeNode::timerB), !cleanup);

        root->addChild(parent);
        journal.clear();
        tick();
        EXPECT_EQ(journal, cleanup ? std::vector<std::string>{} : std::vector<std::string>{"c B"})
            << "kept timers resume when the node enters again (cleanup " << cleanup << ")";
        // One step came from the tick before the removal. The kept action continues from there and
        // reaches 2; the cleaned-up one stays at 1.
        EXPECT_EQ(action->steps, cleanup ? 1 : 2);
        root->removeChild(parent, true);
    }
}

TEST_F(NodeTree, RemovingChildrenFromInsideNotificationsIsSafe)
{
    Scene* root = runningRoot();
    ProbeNode* parent = probe("p");
    ProbeNode* first = probe("first");
    ProbeNode* second = probe("second");
    ProbeNode* third = probe("third");
    parent->addChild(first);
    parent->addChild(second);
    parent->addChild(third);
    // While entering, the first child removes its next sibling (the game's "remove on arrival").
    first->enterHook = [parent, second] { parent->removeChild(second, true); };
    root->addChild(parent);
    // The second child is gone before its turn comes, so it gets no enter, and the walk still
    // reaches the third.
    EXPECT_EQ(journal, (std::vector<std::string>{"p enter", "first enter", "third enter"}));
    EXPECT_EQ(names(parent), "firstthird");

    // While leaving, a child removes another; removeAllChildren must finish cleanly.
    first->enterHook = nullptr;
    first->exitHook = [parent, third] { parent->removeChild(third, true); };
    journal.clear();
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The third child leaves through the hook, while removeAllChildren is still working on the
    // first. Its exit must appear once, not again when the outer loop gets to it.
    EXPECT_EQ(journal, (std::vector<std::string>{"first exit", "third exit"}));
}

TEST_F(NodeTree, ANodeMayRemoveItselfFromItsOwnTimer)
{
    Scene* root = runningRoot();
    ProbeNode* actor = probe("actor");
    ProbeNode* other = probe("other");
    root->addChild(actor);
    root->addChild(other);
    actor->schedule(&ProbeNode::timerA);
    actor->schedule(&ProbeNode::timerB);
    other->schedule(&ProbeNode::timerB);
    tick();   // the pool lets go of the new nodes
    journal.clear();
    actor->timerHook = [actor] { actor->removeFromParent(); };
    // Makes sure the scene holds the last reference. The hook then gives it up while the actor's
    // own timer call is still in progress, which is the case under test.
    ASSERT_EQ(actor->referenceCount(), 1u);
    tick(2);
    // The actor's B timer was due later in the same tick and must be skipped, while the other node
    // fires in both ticks.
    EXPECT_EQ(journal, (std::vector<std::string>{"actor A", "actor exit", "other B", "other B"}))
        << "the removed node's later timers do not run, the others go on";
}

TEST_F(NodeTree, PauseSchedulerAndActionsFreezesOnlyThatNode)
{
    Scene* root = runningRoot();
    ProbeNode* frozen = probe("frozen");
    ProbeNode* busy = probe("busy");
    root->addChild(frozen);
    root->addChild(busy);
    frozen->schedule(&ProbeNode::timerA);
    busy->schedule(&ProbeNode::timerB);
    ProbeAction* action = ProbeAction::make(5);
    frozen->runAction(action);

    frozen->pauseSchedulerAndActions();
    // Scheduled after the pause, to show that the paused state belongs to the node and covers
    // timers that arrive later.
    frozen->schedule(&ProbeNode::timerC);
    ProbeAction* late = ProbeAction::make(5);
    frozen->runAction(late);
    journal.clear();
    tick(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"busy B", "busy B"}));
    EXPECT_EQ(action->steps + late->steps, 0) << "new actions of a paused node start paused";

    journal.clear();
    frozen->resumeSchedulerAndActions();
    tick();
    // C was scheduled after the busy node's B yet fires before it: timers run grouped by node,
    // with the node that scheduled first in front.
    EXPECT_EQ(journal, (std::vector<std::string>{"frozen A", "frozen C", "busy B"}));
    EXPECT_EQ(action->steps, 1);
    EXPECT_EQ(late->steps, 1);
}

TEST_F(NodeTree, ADestroyedNodeLeavesNoTimerBehind)
{
    Scene* root = runningRoot();
    {
        ProbeNode* doomed = probe("doomed");
        root->addChild(doomed);
        doomed->schedule(&ProbeNode::timerA, 0.1f);
        doomed->scheduleUpdate();
        // The node outlives this call because the pool still holds it, so its timer and its update
        // are both registered when the tick destroys it.
        root->removeChild(doomed, false);   // without clean-up: only the destructor can unschedule
    }
    journal.clear();
    // Twenty ticks are a third of a second at 60 per second, long enough for the 0.1 second timer
    // to come due three times.
    tick(20);   // the pool drops the last reference on the first tick; a dangling timer would then be a use after free
    EXPECT_TRUE(journal.empty());
}

TEST_F(NodeTree, TagsFindAndRemoveChildren)
{
    Ptr<Node> parent = Node::create();
    ProbeNode* tagged = probe("t");
    parent->addChild(probe("x"), 0, 7);
    parent->addChild(tagged, 0, 1027);
    EXPECT_EQ(parent->getChildByTag(1027), tagged);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    parent->removeChildByTag(1027);
    EXPECT_EQ(parent->getChildByTag(1027), nullptr);
    // The removed child can still be asked for its parent because no tick has run and the pool
    // still holds it.
    EXPECT_EQ(tagged->getParent(), nullptr);
    // The second removal finds nothing: it must leave a log entry naming the tag instead of
    // failing.
    parent->removeChildByTag(1027);
    EXPECT_TRUE(logged("1027")) << "removing a missing tag says so";
}

TEST_F(NodeTree, AChildWithAParentIsNotAddedTwice)
{
    Ptr<Node> first = Node::create();
    Ptr<Node> second = Node::create();
    ProbeNode* child = probe("c");
    first->addChild(child);
    second->addChild(child);
    // The second addChild is refused and logged, not treated as a move, so the child stays where
    // it was. Moving a node takes a removal first.
    EXPECT_EQ(child->getParent(), first.get());
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_TRUE(logged("already has a parent"));
}

}   // namespace
