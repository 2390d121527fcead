/*
 * Drives the shared director tick by tick and checks when scenes change, what pausing and stopping
 * hold back, how window points map to the design canvas and what reaches the render backend. Probe
 * roots write their enter, exit, timer and draw events to one journal. A typical test requests a
 * change, calls tick() and compares the journal, because requests wait for the tick. Clearing the
 * journal between steps keeps each comparison to the events of one step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Ptr.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"
#include "support/ProbeNode.h"

using engine::Director;
using engine::Ptr;
using engine::Scene;

namespace {

// A scene whose root child reports enter/exit, and which runs one timer so clean-up shows.
struct Screen {
    // Both pointers are raw and own nothing. A test that reads a root after its scene has left the
    // stack must hold its own Ptr, as is done with pregameRoot below.
    Scene* scene;
    ProbeNode* root;
};

class DirectorScenes : public HeadlessFixture {
protected:
    Screen screen(const std::string& name)
    {
        Scene* scene = Scene::create();
        ProbeNode* root = ProbeNode::make(name, &journal);
        scene->addChild(root);
        root->schedule(&ProbeNode::timerC, 10);   // long enough never to fire; only its presence matters
        return {scene, root};
    }
    Director& director() { return *Director::shared(); }
    std::vector<std::string> journal;
};

TEST_F(DirectorScenes, SceneChangesWaitForTheNextTick)
{
    Screen menu = screen("menu");
    director().runWithScene(menu.scene);
    // Even the first scene waits: until a tick has passed there is no running scene, and callers
    // get null.
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_TRUE(journal.empty());
    tick();
    EXPECT_EQ(director().getRunningScene(), menu.scene);
    EXPECT_EQ(journal, (std::vector<std::string>{"menu enter"}));

    Screen game = screen("game");
    journal.clear();
    director().replaceScene(game.scene);
    EXPECT_EQ(director().getRunningScene(), menu.scene) << "the old scene runs until the tick ends";
    EXPECT_TRUE(journal.empty());
    tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"menu exit", "game enter"})) << "old exits before new enters";
    // Replacing swaps the top of the stack, so the depth stays 1.
    EXPECT_EQ(director().sceneCount(), 1u);
}

TEST_F(DirectorScenes, PushCoversAScenePopUncoversItWithItsState)
{
    Screen menu = screen("menu");
    Ptr<ProbeNode> menuRoot = menu.root;
    director().runWithScene(menu.scene);
    tick();

    Screen pregame = screen("pregame");
    // Keeps the root alive after the director has let go of its scene, so that isScheduled() can
    // still be asked below.
    Ptr<ProbeNode> pregameRoot = pregame.root;
    journal.clear();
    director().pushScene(pregame.scene);
    tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"menu exit", "pregame enter"}));
    EXPECT_EQ(director().sceneCount(), 2u);
    EXPECT_TRUE(menuRoot->isScheduled(&ProbeNode::timerC)) << "a covered scene is not cleaned up";

    Screen battle = screen("battle");
    journal.clear();
    // The stack goes from menu, pregame to menu, battle. Only the top is replaced, which is why
    // the pop below finds the menu again.
    director().replaceScene(battle.scene);
    tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"pregame exit", "battle enter"}));
    EXPECT_FALSE(pregameRoot->isScheduled(&ProbeNode::timerC)) << "a replaced scene is cleaned up";

    journal.clear();
    director().popScene();
    tick();
    // The menu enters a second time here, so enter and exit can run repeatedly in the life of one
    // scene, while its timers survive being covered.
    EXPECT_EQ(journal, (std::vector<std::string>{"battle exit", "menu enter"}));
    EXPECT_EQ(director().getRunningScene(), menu.scene);
    EXPECT_TRUE(menuRoot->isScheduled(&ProbeNode::timerC));
    EXPECT_FALSE(director().hasEnded());

    journal.clear();
    director().popScene();
    // The end is flagged at once, before any tick, but the menu's exit still waits for the tick
    // below.
    EXPECT_TRUE(director().hasEnded()) << "popping the last scene ends the director";
    tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"menu exit"}));
    EXPECT_EQ(director().getRunningScene(), nullptr);
}

TEST_F(DirectorScenes, APushUndoneWithinOneTickChangesNothing)
{
    Screen menu = screen("menu");
    director().runWithScene(menu.scene);
    tick();
    journal.clear();
    // Both calls come before the tick, so the stack is back where it started when the change is
    // applied: the dialog never enters and the menu never exits.
    director().pushScene(screen("dialog").scene);
    director().popScene();
    tick();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(director().getRunningScene(), menu.scene);
}

TEST_F(DirectorScenes, AScenePushedThenReplacedInOneTickStillUncoversTheFirst)
{
    Screen menu = screen("menu");
    Ptr<ProbeNode> menuRoot = menu.root;
    director().runWithScene(menu.scene);
    tick();
    director().pushScene(screen("pregame").scene);
    // The replacement acts on the pending top, pregame, and not on the menu that is still running.
    // The result is menu, battle; had it hit the menu, the depth would be 1 and the menu's timer
    // gone.
    director().replaceScene(screen("battle").scene);
    tick();
    EXPECT_EQ(director().sceneCount(), 2u);
    EXPECT_TRUE(menuRoot->isScheduled(&ProbeNode::timerC)) << "the menu is covered, not replaced";
    journal.clear();
    director().popScene();
    tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"battle exit", "menu enter"}));
}

TEST_F(DirectorScenes, PauseFreezesTimeButNotTouches)
{
    // Counts each touch and claims it, as the incremented count is above zero and touchBegan()
    // returns true.
    struct Claimer : engine::TouchDelegate {
        int touches = 0;
        bool touchBegan(engine::Touch*) override { return ++touches > 0; }
    } claimer;
    director().getTouchDispatcher().addTargetedDelegate(&claimer, 0, true);
    Screen menu = screen("menu");
    director().runWithScene(menu.scene);
    menu.root->schedule(&ProbeNode::timerA);
    tick();
    journal.clear();

    director().pause();
    EXPECT_TRUE(director().isPaused());
    tick(10);
    tap(100, 100);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(claimer.touches, 1);
    // One tick before the pause and ten during it make 11, although the timer wrote nothing in
    // those ten.
    EXPECT_EQ(director().getTotalFrames(), 11u) << "frames count on while paused";

    director().resume();
    tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"menu A"}));
    // The delegate is a local variable, so it has to leave the dispatcher before the test returns.
    // An ASSERT placed above this line could skip the removal and leave a dangling pointer.
    director().getTouchDispatcher().removeDelegate(&claimer);
}

TEST_F(DirectorScenes, AStoppedFrameLoopRunsNothing)
{
    Screen menu = screen("menu");
    director().runWithScene(menu.scene);
    menu.root->schedule(&ProbeNode::timerA);
    director().stopAnimation();
    tick(5);
    EXPECT_TRUE(journal.empty());
    // Unlike a pause, a stopped loop does not even count frames: five ticks leave the total at 0.
    EXPECT_EQ(director().getTotalFrames(), 0u);
    director().startAnimation();
    tick();
    // The scene requested before the stop was kept. The first tick after the restart enters it and
    // then fires its timer.
    EXPECT_EQ(journal, (std::vector<std::string>{"menu enter", "menu A"}));
}

TEST_F(DirectorScenes, ThePoolDrainsOncePerTick)
{
    Ptr<engine::Node> kept = engine::Node::create();
    engine::Node* dropped = engine::Node::create();
    // The pool holds one reference to every new node and the Ptr adds a second, so kept has 2 and
    // dropped has 1.
    EXPECT_EQ(kept->referenceCount(), 2u);
    EXPECT_EQ(dropped->referenceCount(), 1u);
    // Draining releases the pool's reference. That was the last one for dropped, so the pointer
    // must not be used from here on.
    tick();
    EXPECT_EQ(kept->referenceCount(), 1u);
    EXPECT_EQ(engine::AutoreleasePool::shared().size(), 0u);
}

TEST_F(DirectorScenes, TheCanvasKeepsItsShapeInTheFrameAndWindowPointsMapThroughTheBars)
{
    struct Case {
        engine::Size frame;
        bool stretched;
        engine::Rect canvas;
        engine::Vec2 window, design;
    };
    // The design canvas is 800 x 480 with y up, while window points have y down. At 1280 x 720 the
    // height allows 720 * 5 / 3 = 1200 px of width, which leaves (1280 - 1200) / 2 = 40 px on each
    // side. Window point (20, 100) then maps to x = (20 - 40) * 800 / 1200 = -13.333 and y = 480 -
    // 100 * 480 / 720 = 413.333. In portrait the width decides: 400 * 3 / 5 = 240 px of height,
    // with bars of 180.
    const std::vector<Case> cases = {
        {{800, 480}, false, {0, 0, 800, 480}, {0, 0}, {0, 480}},
        {{800, 480}, false, {0, 0, 800, 480}, {800, 480}, {800, 0}},
        {{1600, 960}, false, {0, 0, 1600, 960}, {400, 240}, {200, 360}},
        {{820, 480}, false, {0, 0, 820, 480}, {820, 480}, {800, 0}},                 // a little wider: filled
        {{1280, 720}, false, {40, 0, 1200, 720}, {640, 360}, {400, 240}},            // 16:9: bars at the sides
        {{1280, 720}, false, {40, 0, 1200, 720}, {20, 100}, {-13.333f, 413.333f}},   // in a bar: off the canvas
        {{1280, 720}, true, {0, 0, 1280, 720}, {640, 360}, {400, 240}},              // stretched, as it was
        {{1280, 720}, true, {0, 0, 1280, 720}, {1280, 720}, {800, 0}},
        {{2520, 1080}, false, {360, 0, 1800, 1080}, {1260, 540}, {400, 240}},   // 21:9
        {{400, 600}, false, {0, 180, 400, 240}, {100, 240}, {200, 360}},        // portrait: bars above and below
    };
    for (const Case& c : cases) {
        // Both settings persist in the director, so each case sets the two of them and does not
        // depend on the case before.
        director().setFrameSize(c.frame);
        director().setStretchedToFrame(c.stretched);
        const std::string which =
            std::to_string(int(c.frame.width)) + "x" + std::to_string(int(c.frame.height)) + (c.stretched ? " stretched" : "");
        EXPECT_EQ(director().getCanvasRect(), c.canvas) << which;
        const engine::Vec2 design = director().convertToGL(c.window);
        EXPECT_NEAR(design.x, c.design.x, 1e-3) << which;
        EXPECT_NEAR(design.y, c.design.y, 1e-3) << which;
    }
    director().setStretchedToFrame(false);
}

// Counts the frames and the triangles the director sends.
class CountingBackend : public engine::RenderBackend {
public:
    std::unique_ptr<engine::BackendTexture> createTexture(const engine::Image&) override { return nullptr; }
    void beginFrame(engine::Color4B) override { calls.push_back("begin"); }
    void drawTriangles(const engine::BackendTexture*, const engine::Vertex*, int, const int*, int indexCount, engine::BlendMode) override
    {
        // Three indices make a triangle, so 6 indices are recorded as "triangles 2".
        calls.push_back("triangles " + std::to_string(indexCount / 3));
    }
    void setClipRect(const engine::Rect*) override {}
    void endFrame() override { calls.push_back("end"); }
    bool readCanvas(engine::Image&) override { return false; }
    std::vector<std::string> calls;
};

TEST_F(DirectorScenes, DrawSceneRendersTheRunningSceneInOneFrame)
{
    auto backend = std::make_unique<CountingBackend>();
    // Taken before the move, because the unique_ptr is empty afterwards. The director owns the
    // backend from then on, and this pointer is good only while it keeps it.
    CountingBackend* calls = backend.get();
    director().setRenderBackend(std::move(backend));
    Screen menu = screen("menu");
    director().runWithScene(menu.scene);
    tick();
    journal.clear();
    director().drawScene();
    EXPECT_EQ(journal, (std::vector<std::string>{"menu draw"}));
    // front() and back() are undefined on an empty vector, hence the ASSERT.
    ASSERT_FALSE(calls->calls.empty());
    // Only the frame's ends are checked; what is drawn between them may change without failing
    // this test.
    EXPECT_EQ(calls->calls.front(), "begin");
    EXPECT_EQ(calls->calls.back(), "end");
}

}   // namespace
