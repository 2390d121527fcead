// What a player sees on each menu screen: every button on the canvas, none hidden under another.
// Set OUTPOST_SCREENSHOTS=DIR to keep a picture of each screen for review.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Screenshot.h"
#include "menu/VqCopyUi.h"
#include "data/VqDBManager.h"
#include "menu/VqGateUi.h"
#include "menu/VqGuideUi.h"
#include "menu/VqHomeUi.h"
#include "app/VqMainUi.h"
#include "menu/VqMapUi.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "support/GameFixture.h"

namespace {

// Walks through the menu with real touches on an offscreen renderer and checks that the visible
// buttons lie on the 800 by 480 canvas without overlapping. The constructor sets the renderer
// before it builds the menu scene, then keeps the root, whose current node is the screen under
// test. A step usually taps or drags, ticks until the screen has settled, draws a picture and then
// measures the buttons. The steps of the long test build on each other, so a tap that misses makes
// the later ones land on the wrong screen.
class ScreenLookTest : public GameFixture {
protected:
    ScreenLookTest()
    {
        engine::Director::shared()->setRenderBackend(engine::createSdlOffscreenBackend());
        runScene(VqMainUi::scene());
        tick();
        root = dynamic_cast<VqMainUi*>(engine::Director::shared()->getRunningScene()->getChildren().at(0));
    }

    engine::Node* current() const { return root ? root->getCurrentNode() : nullptr; }

    void keepPicture(const std::string& name)
    {
        // The frame is drawn even when no folder is set, so the drawing code runs in an ordinary
        // test run too. Only the file depends on the variable.
        drawFrame();
        if (const char* folder = std::getenv("OUTPOST_SCREENSHOTS"))
            desktop::writeScreenshot(engine::Director::shared()->getRenderBackend(), std::string(folder) + "/" + name + ".png");
    }

    // Every button a player can see must lie on the canvas and not cover another one.
    void expectButtonsReadable(const std::string& screenName)
    {
        std::vector<engine::MenuItem*> items;
        std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
            // Stops at a hidden node together with its children, since a button under a hidden
            // parent can't be seen even if it is marked visible itself.
            if (!node->isVisible()) return;
            if (auto* item = dynamic_cast<engine::MenuItem*>(node)) items.push_back(item);
            for (engine::Node* child : node->getChildren()) collect(child);
        };
        collect(current());
        // A screen without buttons would pass the loops below unchecked. The failure ends this
        // helper only; the calling test goes on.
        ASSERT_FALSE(items.empty()) << screenName;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const engine::Rect box = items[i]->worldBoundingBox();
            EXPECT_GT(box.size.width, 0) << screenName << ": a button without a picture (" << items[i]->getSelectorName() << ")";
            // Touching the edge is allowed: a button at x 700 with a width of 100 ends at 800 and
            // passes.
            EXPECT_TRUE(box.origin.x >= 0 && box.origin.y >= 0 && box.origin.x + box.size.width <= 800 &&
                        box.origin.y + box.size.height <= 480)
                << screenName << ": " << items[i]->getSelectorName() << " leaves the canvas";
            // Starting at i + 1 compares each pair once and no button with itself; four buttons
            // give six comparisons.
            for (std::size_t j = i + 1; j < items.size(); ++j)
                EXPECT_FALSE(box.intersectsRect(items[j]->worldBoundingBox()))
                    << screenName << ": " << items[i]->getSelectorName() << " overlaps " << items[j]->getSelectorName();
        }
    }

    VqMainUi* root = nullptr;
};

TEST_F(ScreenLookTest, EveryScreenOnTheWayToAFightShowsItsButtonsApart)
{
    ASSERT_NE(dynamic_cast<VqHomeUi*>(current()), nullptr);
    tick(30);
    keepPicture("home");
    expectButtonsReadable("home");

    tap(400, 230);   // start
    // Twenty ticks are in the middle of the start show; the 60 that follow bring it to 80, past
    // the second after which the map opens.
    tick(20);
    keepPicture("home-start");
    tick(60);
    ASSERT_NE(dynamic_cast<VqMapUi*>(current()), nullptr);
    keepPicture("map");
    expectButtonsReadable("map");

    tap(170, 140);   // the first area
    tick(20);
    ASSERT_NE(dynamic_cast<VqCopyUi*>(current()), nullptr);
    keepPicture("carousel");
    expectButtonsReadable("carousel");

    // The finger goes left by 200 units in all, with a picture taken halfway while it is still
    // down.
    touchDown(600, 240);   // to the next chapter, still locked on a new profile
    touchMove(450, 240);
    tick();
    keepPicture("carousel-dragged");
    touchUp(400, 240);
    // Gives the carousel time to come to rest, so that the tap in the middle hits the chapter and
    // not a moving picture.
    tick(30);
    tap(400, 240);
    tick();
    keepPicture("carousel-locked");
    tap(10, 10);           // closes the tip
    // The same distance the other way, which undoes the drag above. Without it the last tap would
    // meet the locked chapter again.
    touchDown(300, 240);   // back to the first chapter
    touchUp(500, 240);
    tick(30);

    tap(400, 240);   // the middle chapter
    tick(20);
    ASSERT_NE(dynamic_cast<VqGateUi*>(current()), nullptr);
    keepPicture("gates");
    expectButtonsReadable("gates");
}

TEST_F(ScreenLookTest, WonGatesShowTheirBadgesAndTheButtonsStayReadable)
{
    PLAYER_LOCAL_INFO& profile = *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo();
    // With 19203 as the next gate the first two are won and show badges, while all three can be
    // pressed.
    profile.mNextGateId = 19203;
    profile.mGateScores = {{19201, GATE_SCORE_S}, {19202, GATE_SCORE_B}};
    VqGateUi* gates = VqGateUi::getInstance();
    gates->setCopyId(19101);
    gates->setContainer(root);
    root->pushNode(gates);
    tick(30);
    keepPicture("gates-won");
    expectButtonsReadable("gates");
}

TEST_F(ScreenLookTest, EveryTutorialPictureReadsWithoutAFault)
{
    for (int number : {1, 2, 3, 4, 5, 6, 7, 9}) {
        const std::string path = "ccb/vq_guide" + std::to_string(number) + "_ui.ccbi";
        // Emptied for each picture, so a layout message found below belongs to this file and not
        // to an earlier one.
        clearLog();
        VqGuideUi* guide = VqGuideUi::getInstance(path);
        ASSERT_NE(guide, nullptr) << path;
        // An object alone does not prove that its layout was read, so its children are checked as
        // well.
        EXPECT_GT(guide->getChildrenCount(), 0u) << path << " was not read";
        EXPECT_FALSE(logged("layout")) << path;
        // Put on the current screen so that it is drawn for the picture and can receive the tap.
        current()->addChild(guide);
        keepPicture("guide" + std::to_string(number));
        tap(400, 240);   // closes it
        EXPECT_EQ(guide->getParent(), nullptr) << path;
    }
}

}   // namespace
