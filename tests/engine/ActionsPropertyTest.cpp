/*
 * Runs actions that change a node's properties on a headless scene and checks the values they pass
 * and end on, with 60 ticks to the second. A test starts an action, advances the clock with tick
 * and reads the node back through small functions that turn a property into a list of floats, so
 * one comparison serves them all. The tables that reuse the fixture's node call resetNode before
 * each case, since a finished action leaves its values behind. Other tests cover blinking, instant
 * actions, call-backs and progress bars.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"

using namespace engine;

namespace {

// A node on the running scene, starting from a state where every property is off its default.
class ActionsProperty : public HeadlessFixture {
protected:
    ActionsProperty()
    {
        Scene* scene = Scene::create();
        runScene(scene);
        node = Node::create();
        scene->addChild(node);
        resetNode();
    }

    // Actions are stopped first, because stopping one may itself write to the node, as a blink
    // does when it puts visibility back. The setters then have the last word.
    void resetNode()
    {
        node->stopAllActions();
        node->setPosition(10, 20);
        node->setRotation(30);
        node->setScaleX(2);
        node->setScaleY(2);
        node->setOpacity(200);
        node->setColor({100, 150, 200});
        node->setVisible(true);
    }

    Node* node = nullptr;
};

using Reader = std::function<std::vector<float>(const Node*)>;

std::vector<float> position(const Node* n)
{
    return {n->getPositionX(), n->getPositionY()};
}
std::vector<float> rotation(const Node* n)
{
    return {n->getRotation()};
}
std::vector<float> scale(const Node* n)
{
    return {n->getScaleX(), n->getScaleY()};
}
std::vector<float> opacity(const Node* n)
{
    // The cast is explicit because a braced list of floats refuses to narrow a non-constant
    // integer.
    return {float(n->getOpacity())};
}
std::vector<float> colour(const Node* n)
{
    return {float(n->getColor().r), float(n->getColor().g), float(n->getColor().b)};
}

void expectValues(const std::vector<float>& actual, const std::vector<float>& expected, float tolerance, const char* when)
{
    // A size mismatch leaves this helper before the loop can read past the shorter list. The
    // calling test goes on, as a fatal assertion returns only from the function it stands in.
    ASSERT_EQ(actual.size(), expected.size()) << when;
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << when << ", value " << i;
}

// Holds a function instead of a finished action, so that the action is created when its case runs
// and not many ticks earlier, with nothing holding it.
struct PropertyCase {
    const char* what;
    std::function<FiniteTimeAction*()> make;   // each lasts 1 s
    Reader read;
    std::vector<float> atHalf;   // after 30 ticks
    std::vector<float> atEnd;    // after 60 ticks, and unchanged after
};

// Where the change is linear, the halfway value is the mean of start and end. The turn from 30 to
// 300 is 270 degrees up or 90 down, so it goes down to -60 and passes -15. The tint adds 120 to a
// green of 150: 210 halfway, and 270 at the end, held at 255.
TEST_F(ActionsProperty, EachActionPassesItsMidpointAndEndsOnItsValue)
{
    // The node starts at (10, 20), rotation 30, scale 2, opacity 200, colour (100, 150, 200).
    const std::vector<PropertyCase> cases = {
        {"move to",
         [] {
             return MoveTo::create(1, {110, 220});
         },
         position,
         {60, 120},
         {110, 220}},
        {"move by",
         [] {
             return MoveBy::create(1, {100, -20});
         },
         position,
         {60, 10},
         {110, 0}},
        {"jump to: top of the arc halfway",
         [] {
             // The arc adds its height to the straight line, so halfway y is 20 + 50 = 70.
             return JumpTo::create(1, {110, 20}, 50, 1);
         },
         position,
         {60, 70},
         {110, 20}},
        {"jump by twice: back on the ground halfway",
         [] {
             // With two jumps each arc takes half a second, so at tick 30 the first has landed and
             // the second has not yet risen.
             return JumpBy::create(1, {100, 0}, 40, 2);
         },
         position,
         {60, 20},
         {110, 20}},
        {"rotate to", [] { return RotateTo::create(1, 90); }, rotation, {60}, {90}},
        {"rotate to the shorter way round", [] { return RotateTo::create(1, 300); }, rotation, {-15}, {-60}},
        {"rotate by", [] { return RotateBy::create(1, -90); }, rotation, {-15}, {-60}},
        {"scale to", [] { return ScaleTo::create(1, 3); }, scale, {2.5f, 2.5f}, {3, 3}},
        {"scale to per axis", [] { return ScaleTo::create(1, 1, 4); }, scale, {1.5f, 3}, {1, 4}},
        {"scale by", [] { return ScaleBy::create(1, 0.5f); }, scale, {1.5f, 1.5f}, {1, 1}},
        {"fade to", [] { return FadeTo::create(1, 100); }, opacity, {150}, {100}},
        {"fade in", [] { return FadeIn::create(1); }, opacity, {227.5f}, {255}},
        {"fade out", [] { return FadeOut::create(1); }, opacity, {100}, {0}},
        {"tint to", [] { return TintTo::create(1, 0, 50, 250); }, colour, {50, 100, 225}, {0, 50, 250}},
        {"tint by, clamped at 255", [] { return TintBy::create(1, -100, 120, 10); }, colour, {50, 210, 205}, {0, 255, 210}},
        {"delay changes nothing", [] { return DelayTime::create(1); }, position, {10, 20}, {10, 20}},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetNode();
        node->runAction(c.make());
        tick(30);
        // A whole unit is allowed here because the fade from 200 to 255 has its middle at 227.5,
        // which a whole-number opacity cannot hold. The end values must be met closely.
        expectValues(c.read(node), c.atHalf, 1.0f, "halfway");
        // Tick 59 must still find the action running, and tick 60 must find it gone, so the two
        // checks pin the end to one exact tick.
        tick(29);
        EXPECT_EQ(node->numberOfRunningActions(), 1u) << "ended early";
        tick(1);
        expectValues(c.read(node), c.atEnd, 1e-3f, "at the end");
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << "still running after 60 ticks";
        tick(10);
        expectValues(c.read(node), c.atEnd, 1e-3f, "after the end");
    }
}

// By tick 30 the move has given x its first 30. After that it may add only its own change, because
// a position worked out from the remembered start would put y back to 0.
TEST_F(ActionsProperty, ByActionsStartFromWhereTheNodeIsWhenTheyStart)
{
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(1, {60, 0}));
    tick(30);
    // Something else moves the node meanwhile: the move keeps that and still adds its own 60.
    node->setPositionY(100);
    tick(30);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3f);

    // A move to ignores where the node was pushed: it lands on its point.
    node->runAction(MoveTo::create(1, {0, 0}));
    tick(30);
    node->setPosition(500, 500);
    tick(30);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

// Each case plays an action and then its reverse, and the node must come back to the state
// resetNode gave it. The tint reaches (150, 50, 220) on the way, inside 0 to 255; clamping would
// lose part of the change, and the reverse could not restore it.
TEST_F(ActionsProperty, ARunFollowedByItsReverseComesBack)
{
    const std::vector<std::pair<const char*, std::function<FiniteTimeAction*()>>> cases = {
        {"move by",
         [] {
             return MoveBy::create(0.5f, {30, -40});
         }},
        {"jump by",
         [] {
             return JumpBy::create(0.5f, {-30, 10}, 25, 3);
         }},
        {"rotate by", [] { return RotateBy::create(0.5f, 200); }},
        {"scale by", [] { return ScaleBy::create(0.5f, 0.8f); }},
        {"tint by", [] { return TintBy::create(0.5f, 50, -100, 20); }},
        {"blink", [] { return Blink::create(0.5f, 3); }},
        {"a sequence of them",
         [] {
             return Sequence::create(MoveBy::create(0.25f, {5, 5}), ScaleBy::create(0.25f, 3), RotateBy::create(0.25f, 45));
         }},
        {"a spawn of them",
         [] {
             return Spawn::create(MoveBy::create(0.25f, {5, 5}), ScaleBy::create(0.5f, 3));
         }},
        {"a repeat",
         [] {
             return Repeat::create(MoveBy::create(0.25f, {5, 5}), 3);
         }},
        {"an eased move",
         [] {
             return EaseInOut::create(MoveBy::create(0.5f, {30, 0}), 1.1f);
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        resetNode();
        const std::vector<float> before = position(node), rotationBefore = rotation(node), scaleBefore = scale(node),
                                 colourBefore = colour(node);
        FiniteTimeAction* action = make();
        // The reverse is made before the action has started, so it must come from the action's own
        // parameters and not from the node: scaling by 0.8 is undone by 1.25 whatever the scale
        // is.
        node->runAction(Sequence::create(action, action->reverse()));
        // The longest cases last 0.75 s each way, 90 ticks together, so 200 leaves room to spare.
        tick(200);
        ASSERT_EQ(node->numberOfRunningActions(), 0u);
        expectValues(position(node), before, 1e-3f, "position");
        expectValues(rotation(node), rotationBefore, 1e-3f, "rotation");
        expectValues(scale(node), scaleBefore, 1e-4f, "scale");
        expectValues(colour(node), colourBefore, 0, "colour");
        EXPECT_TRUE(node->isVisible());
    }
}

// The string holds one letter per tick. Tick 1 is already one tick into the blink, so the first
// dark stretch covers ticks 1 and 2, while the later ones cover 6 to 8 and 12 to 14. Tick 18 ends
// the action, which puts the node back to visible.
TEST_F(ActionsProperty, BlinkHidesAndShowsThenLeavesTheNodeAsItWas)
{
    // Three blinks in 0.3 s: each 6 ticks, hidden for the first 3 of them.
    node->runAction(Blink::create(0.3f, 3));
    std::string seen;
    for (int i = 0; i < 18; ++i) {
        tick();
        seen += node->isVisible() ? 'o' : '-';
    }
    EXPECT_EQ(seen, "--ooo---ooo---oooo");
    EXPECT_TRUE(node->isVisible());

    // A node that was hidden stays hidden when the blinking ends or is stopped.
    node->setVisible(false);
    node->runAction(Blink::create(0.3f, 3))->setTag(5);
    // Tick 4 lies in the shown half of the first blink, so the node is visible at this point and
    // only the stop can hide it again.
    tick(4);
    node->stopActionByTag(5);
    EXPECT_FALSE(node->isVisible());
}

// Each case starts from the opposite of what its action does, so the check before the tick fails
// if merely creating or running the action already has an effect.
TEST_F(ActionsProperty, InstantActionsActOnTheNextTick)
{
    Sprite* sprite = Sprite::create();
    node->addChild(sprite);
    struct Case {
        const char* what;
        bool startVisible, startFlipped;
        std::function<FiniteTimeAction*()> make;
        std::function<bool()> happened;
    };
    const std::vector<Case> cases = {
        {"place", true, false,
         [] {
             return Place::create({7, 8});
         },
         [&] { return sprite->getPosition() == Vec2(7, 8); }},
        {"hide", true, false, [] { return Hide::create(); }, [&] { return !sprite->isVisible(); }},
        {"show", false, false, [] { return Show::create(); }, [&] { return sprite->isVisible(); }},
        {"hide reversed shows", false, false, [] { return Hide::create()->reverse(); }, [&] { return sprite->isVisible(); }},
        {"show reversed hides", true, false, [] { return Show::create()->reverse(); }, [&] { return !sprite->isVisible(); }},
        {"toggle a shown node", true, false, [] { return ToggleVisibility::create(); }, [&] { return !sprite->isVisible(); }},
        {"toggle a hidden node", false, false, [] { return ToggleVisibility::create(); }, [&] { return sprite->isVisible(); }},
        {"flip", true, false, [] { return FlipX::create(true); }, [&] { return sprite->isFlipX(); }},
        {"flip reversed unflips", true, true, [] { return FlipX::create(true)->reverse(); }, [&] { return !sprite->isFlipX(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sprite->setPosition(0, 0);
        sprite->setVisible(c.startVisible);
        sprite->setFlipX(c.startFlipped);
        sprite->runAction(c.make());
        EXPECT_FALSE(c.happened()) << "acted before any tick";
        // Without a duration, one tick must both carry out the action and remove it from the
        // sprite.
        tick();
        EXPECT_TRUE(c.happened());
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    }
}

// A game object whose handlers the call-backs reach; it writes into a journal it does not own.
class Listener : public Ref {
public:
    explicit Listener(std::vector<std::string>* journal) : m_journal(journal) {}
    void ping() { m_journal->push_back("ping"); }
    void pingNode(Node* n) { m_journal->push_back("node " + std::to_string(n->getTag())); }
    // The pointer must lead to an int that still exists when the call-back fires, since it is read
    // only then.
    void pingData(Node*, void* data) { m_journal->push_back("data " + std::to_string(*static_cast<int*>(data))); }

private:
    std::vector<std::string>* m_journal;
};

TEST_F(ActionsProperty, CallBacksReachTheirTargetWithTheNodeAndData)
{
    std::vector<std::string> journal;
    auto* listener = new Listener(&journal);
    int data = 42;
    node->setTag(9);
    node->runAction(Sequence::create(
        CallFunc::create(listener, &Listener::ping), CallFuncN::create(listener, &Listener::pingNode),
        CallFuncND::create(listener, &Listener::pingData, &data), CallFunc::create([&journal] { journal.push_back("lambda"); }),
        CallFuncN::create([&journal](Node* n) { journal.push_back("lambda " + std::to_string(n->getTag())); })));
    // The pending call-backs keep the listener alive after its creator lets go.
    listener->release();
    EXPECT_TRUE(journal.empty());
    // None of the five parts has a duration, so a single tick runs them all, in the order given.
    tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"ping", "node 9", "data 42", "lambda", "lambda 9"}));
}

// From 40 to 100 the bar passes 70 at tick 30. The drain covers 60 points in 30 ticks, 2 a tick,
// so its first tick shows 78 although the bar stood at 100. Its reverse climbs from 20 back to 80.
TEST_F(ActionsProperty, ProgressActionsFillABar)
{
    ProgressTimer* bar = ProgressTimer::create(Sprite::create());
    ASSERT_NE(bar, nullptr);
    node->addChild(bar);
    bar->setPercentage(40);

    bar->runAction(ProgressTo::create(1, 100));
    tick(30);
    EXPECT_NEAR(bar->getPercentage(), 70, 0.5f);
    tick(30);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);

    ProgressFromTo* drain = ProgressFromTo::create(0.5f, 80, 20);
    bar->runAction(Sequence::create(drain, drain->reverse()));
    tick(1);
    EXPECT_NEAR(bar->getPercentage(), 78, 0.5f);   // jumps to its start, then moves
    tick(29);
    EXPECT_NEAR(bar->getPercentage(), 20, 1e-3f);
    tick(30);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80);

    // On a node that is not a bar they do nothing and cost nothing.
    node->runAction(ProgressTo::create(0.1f, 50));
    tick(10);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}   // namespace
