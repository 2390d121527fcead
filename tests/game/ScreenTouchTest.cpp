// Who answers a touch in the menu scene: a screen's own buttons first, then the newest dialog over
// it; guides and the locked tip above everything.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu/VqCopyUi.h"
#include "data/VqDBManager.h"
#include "menu/VqGuideUi.h"
#include "menu/VqHomeUi.h"
#include "app/VqMainUi.h"
#include "menu/VqMapUi.h"
#include "menu/VqQuitAskUi.h"
#include "menu/VqTip3Ui.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"

namespace {

// A modal dialog as every overlay makes it: claims every touch at -128 and swallows it.
class BlockingDialog : public engine::Layer {
public:
    // The priority is set before touches are enabled, and the dialog is handed out autoreleased,
    // so a test should add it to a parent straight away and not keep it for later.
    static BlockingDialog* make()
    {
        auto* dialog = new BlockingDialog();
        dialog->init();
        dialog->setTouchPriority(kVqScreenTouchPriority);
        dialog->setTouchEnabled(true);
        return engine::autoreleased(dialog);
    }
    bool touchBegan(engine::Touch*) override
    {
        // The count rises only for touches that get as far as this dialog, so zero means something
        // in front of it took the touch, and one means it was asked and claimed it.
        ++touches;
        return true;
    }
    int touches = 0;
};

class ScreenTouchTest : public GameFixture {
protected:
    ScreenTouchTest()
    {
        runScene(VqMainUi::scene());
        tick();
        // The menu root is expected as the first child of the running scene. The cast gives null
        // for any other type, and the next line uses the result at once; the tests check only home
        // for null.
        root = dynamic_cast<VqMainUi*>(engine::Director::shared()->getRunningScene()->getChildren().at(0));
        home = dynamic_cast<VqHomeUi*>(root->getCurrentNode());
    }

    int step() const { return VqDBManager::sharedDBManager()->getPlayerInfo()->getStep(); }

    static constexpr float kStartX = 400, kStartY = 230;   // the home screen's start button
    VqMainUi* root = nullptr;
    VqHomeUi* home = nullptr;
};

TEST_F(ScreenTouchTest, ADialogOverAScreenTakesTheTouchesOfTheButtonsBeneath)
{
    ASSERT_NE(home, nullptr);
    BlockingDialog* dialog = BlockingDialog::make();
    home->addChild(dialog);
    // A frame passes between changing the node tree and tapping. The same tap is made twice at the
    // same point, once with the dialog and once without it, so the dialog is the only difference
    // between the two results.
    tick();
    tap(kStartX, kStartY);
    EXPECT_EQ(dialog->touches, 1);
    EXPECT_FALSE(home->isBusy()) << "the start button beneath the dialog answered";

    dialog->removeFromParent();
    tick();
    tap(kStartX, kStartY);
    EXPECT_TRUE(home->isBusy()) << "with the dialog gone the same tap starts the show";
}

TEST_F(ScreenTouchTest, AGuideFreezesTheGameUntilATouchAnywhereClosesIt)
{
    ASSERT_NE(home, nullptr);
    // The step starts at -1 and closing one guide brings it to 0, which the tests use as the sign
    // that a guide was answered.
    ASSERT_EQ(step(), -1);
    VqGuideUi* guide = VqGuideUi::getInstance("ccb/vq_guide6_ui.ccbi");
    ASSERT_NE(guide, nullptr);
    // The guide leaves its parent when touched, and this reference keeps it alive so that
    // getParent can still be asked afterwards.
    engine::Ptr<VqGuideUi> held(guide);
    home->addChild(guide);
    // The pause is checked before any frame runs: adding the guide to the screen is enough to stop
    // the game.
    EXPECT_TRUE(engine::Director::shared()->isPaused());
    tick();

    // Press and release are sent separately to show that the press alone closes the guide and
    // resumes the game. The release then arrives over the start button with the guide gone, and
    // must not start the show.
    touchDown(kStartX, kStartY);   // right on the start button
    EXPECT_FALSE(engine::Director::shared()->isPaused());
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(step(), 0);
    touchUp(kStartX, kStartY);
    tick();
    EXPECT_FALSE(home->isBusy()) << "the touch that closes a guide does nothing else";
}

TEST_F(ScreenTouchTest, AGuideAnswersBeforeADialogOpenedAfterIt)
{
    ASSERT_NE(home, nullptr);
    VqGuideUi* guide = VqGuideUi::getInstance("ccb/vq_guide1_ui.ccbi");
    home->addChild(guide);
    // The dialog is added after the guide, yet the guide gets the first tap, so the order of
    // adding does not decide between them. The first tap moves the step to 0 and leaves the
    // dialog's count at 0; the second raises that count to 1.
    BlockingDialog* dialog = BlockingDialog::make();
    home->addChild(dialog);
    tick();
    tap(100, 100);
    EXPECT_EQ(dialog->touches, 0);
    EXPECT_EQ(step(), 0);
    tap(100, 100);
    EXPECT_EQ(dialog->touches, 1) << "the next touch reaches the dialog";
}

TEST_F(ScreenTouchTest, TheLockedTipGoesWithTheNextTouchAndNothingElseHappens)
{
    ASSERT_NE(home, nullptr);
    // The reference keeps the tip alive after the tap has taken it off the screen, so its missing
    // parent can be checked.
    engine::Ptr<VqTip3Ui> tip = VqTip3Ui::getInstance();
    tip->showDialog(home);
    tick();
    tap(kStartX, kStartY);
    EXPECT_EQ(tip->getParent(), nullptr);
    EXPECT_FALSE(home->isBusy());
    tick();
    tap(kStartX, kStartY);
    EXPECT_TRUE(home->isBusy());
}

TEST_F(ScreenTouchTest, TheCarouselsButtonsAnswerBeforeItsDrag)
{
    VqMapUi* map = VqMapUi::getInstance();
    map->setContainer(root);
    // The map is pushed first so that the carousel has a screen beneath it to return to. If the
    // drag took the tap instead, the carousel would still be the current node.
    root->pushNode(map);
    VqCopyUi* carousel = VqCopyUi::getInstance();
    carousel->setContainer(root);
    carousel->setMapId(19003);
    root->pushNode(carousel);
    tick();
    tap(90, 440);   // the return button lies over the strip
    tick();
    EXPECT_EQ(root->getCurrentNode(), map);
}

// The back key answers as the return button of whatever is on top: a dialog over a screen first,
// then the screen; only the home screen (and never during its start show) leaves the game.
TEST_F(ScreenTouchTest, TheBackKeyGoesBackFromWhateverIsOnTop)
{
    ASSERT_NE(home, nullptr);
    VqMapUi* map = VqMapUi::getInstance();
    map->setContainer(root);
    root->pushNode(map);
    engine::Ptr<VqTip3Ui> tip = VqTip3Ui::getInstance();
    tip->showDialog(map);
    tick();

    back();
    EXPECT_EQ(tip->getParent(), nullptr) << "the tip over the world map goes first";
    EXPECT_EQ(root->getCurrentNode(), map);
    back();
    tick();
    EXPECT_EQ(root->getCurrentNode(), home) << "then the world map goes back home";
    EXPECT_FALSE(engine::Director::shared()->hasEnded());

    tap(kStartX, kStartY);
    ASSERT_TRUE(home->isBusy());
    back();
    EXPECT_FALSE(engine::Director::shared()->hasEnded()) << "the start show is not interrupted";
    // Seventy frames let the start show finish by itself. Arriving at the world map proves that
    // the back key pressed during the show neither cancelled it nor left the game.
    tick(70);
    ASSERT_NE(dynamic_cast<VqMapUi*>(root->getCurrentNode()), nullptr);
    back();
    tick();
    ASSERT_EQ(root->getCurrentNode(), home);
    back();
    EXPECT_FALSE(engine::Director::shared()->hasEnded()) << "the home screen asks first";
    // The dialog is searched for again on every call instead of being kept in a pointer, because
    // the back key removes it and a later press opens another.
    auto question = [&] {
        return dynamic_cast<VqQuitAskUi*>(findNode(home, [](engine::Node* n) { return dynamic_cast<VqQuitAskUi*>(n) != nullptr; }));
    };
    ASSERT_NE(question(), nullptr);
    back();
    EXPECT_EQ(question(), nullptr) << "the back key again says no";
    EXPECT_FALSE(engine::Director::shared()->hasEnded());
    back();
    ASSERT_NE(question(), nullptr);
    // The answer is given by calling the handler directly, so this step does not depend on where
    // the button lies.
    question()->onSureEvent(nullptr);
    EXPECT_TRUE(engine::Director::shared()->hasEnded()) << "yes leaves the game";
}

}   // namespace
