/*
 * Opens the dialogs from the real menu scene by tapping the home screen's own buttons, and checks
 * what happens to the home screen beneath them. The fixture fixes the clock, runs the scene and
 * keeps pointers to the menu root and its current home screen. Dialogs are searched for below
 * home, so a test that replaces the home screen must update that pointer before searching again.
 * One test compares textures across a language switch, and another reads rendered pixels back to
 * measure the dimming.
 */
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/VqLanguageSetting.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "menu/VqAboutUi.h"
#include "menu/VqHelpUi.h"
#include "menu/VqHomeUi.h"
#include "app/VqMainUi.h"
#include "menu/VqSetUpUi.h"
#include "menu/VqSignUi.h"
#include "engine/platform/LocalClock.h"
#include "engine/render/Image.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "support/GameFixture.h"

namespace {

// The dialogs as a player meets them: the real menu scene, its home screen's buttons pressed.
class DialogOverHomeTest : public GameFixture {
protected:
    DialogOverHomeTest()
    {
        std::tm today{};
        // tm_year counts from 1900 and tm_mon from 0, so a month of 2 is the third one. The clock
        // is fixed before the scene is made, so that the home screen does not depend on the day of
        // the run.
        today.tm_year = 126, today.tm_mon = 2, today.tm_mday = 10, today.tm_hour = 12;
        engine::LocalClock::shared().setFixed(today);
        showHome();
    }
    // The clock is shared by the whole process, so a fixed time left in place would carry over
    // into later tests.
    ~DialogOverHomeTest() override { engine::LocalClock::reset(); }

    void showHome()
    {
        engine::Scene* scene = VqMainUi::scene();
        EXPECT_NE(scene, nullptr);
        if (scene) runScene(scene);
        // Without a scene the loop runs over an empty list and leaves root and home as they were.
        for (engine::Node* child : scene ? scene->getChildren() : std::vector<engine::Node*>{})
            if ((root = dynamic_cast<VqMainUi*>(child))) home = dynamic_cast<VqHomeUi*>(root->getCurrentNode());
    }

    engine::Node* homeButton(const std::string& member) { return findMember(home, member); }
    template <class Dialog>
    Dialog* openDialog()
    {
        // Returns null when no such dialog is open below home. The static_cast is sound because
        // the search accepts a node only if the dynamic_cast to the same type succeeds.
        return static_cast<Dialog*>(findNode(home, [](engine::Node* n) { return dynamic_cast<Dialog*>(n) != nullptr; }));
    }
    // Taps the centre of the node's box on screen instead of calling its handler, so a dialog
    // lying over the node can block it. A failed ASSERT leaves only this function, not the test
    // that called it.
    void press(engine::Node* node)
    {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->worldBoundingBox();
        tap(box.midX(), box.midY());
        tick();
    }
    void pressHandler(engine::Node* root, const std::string& handler) { press(findButton(root, handler)); }

    VqMainUi* root = nullptr;
    VqHomeUi* home = nullptr;
};

TEST_F(DialogOverHomeTest, EachHomeButtonOpensItsDialogWhichBlocksTheHomeUntilClosed)
{
    ASSERT_NE(home, nullptr);
    struct Case {
        const char* button;
        std::function<engine::Node*()> dialog;
        const char* close;
    };
    const Case cases[] = {
        {"pSignButton", [&] { return openDialog<VqSignUi>(); }, "onReturnEvent"},
        {"pSetButton", [&] { return openDialog<VqSetUpUi>(); }, "onReturnEvent"},
        {"pHelpButton", [&] { return openDialog<VqHelpUi>(); }, "onReturnEvent"},
        {"pAboutButton", [&] { return openDialog<VqAbout>(); }, "onCloseEvent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        press(homeButton(c.button));
        engine::Ptr<engine::Node> dialog = c.dialog();
        ASSERT_NE(dialog.get(), nullptr) << "the button opens its dialog";
        // The button that opened the dialog is pressed again as well, which would show up as a
        // second dialog or a changed pointer.
        for (const char* other : {"pStartButton", "pSignButton", "pSetButton", "pHelpButton", "pAboutButton"}) press(homeButton(other));
        EXPECT_EQ(c.dialog(), dialog.get()) << "the home's buttons sleep under the dialog";
        EXPECT_EQ(root->getCurrentNode(), home) << "start did not leave the home screen";
        EXPECT_FALSE(home->isBusy());
        pressHandler(dialog, c.close);
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_EQ(c.dialog(), nullptr);
    }
}

TEST_F(DialogOverHomeTest, TheLanguageSwitchReadsTheHomeScreenAgainBeneathTheDialog)
{
    // Gives null if the button, its normal image or the cast to a sprite is missing, so callers
    // check for that first.
    auto startPicture = [](VqHomeUi* screen) {
        auto* start = dynamic_cast<engine::MenuItemSprite*>(findMember(screen, "pStartButton"));
        auto* normal = start ? dynamic_cast<engine::Sprite*>(start->getNormalImage()) : nullptr;
        return normal ? normal->getTexture() : nullptr;
    };
    // Holding the old texture keeps its address in use. Were it released, the new texture could be
    // created at the same address and the comparison would fail for no reason.
    const engine::Ptr<engine::Texture2D> chinese(startPicture(home));
    ASSERT_NE(chinese, nullptr);
    pressHandler(home, "onSetEvent");
    VqSetUpUi* dialog = openDialog<VqSetUpUi>();
    ASSERT_NE(dialog, nullptr);
    pressHandler(dialog, "onLanguageEvent");
    tick();

    auto* english = dynamic_cast<VqHomeUi*>(root->getCurrentNode());
    ASSERT_NE(english, nullptr);
    EXPECT_NE(english, home) << "a new home screen";
    ASSERT_NE(startPicture(english), nullptr);
    EXPECT_NE(startPicture(english), chinese.get()) << "its start button drawn in English";
    // The searches start from home, so it must point to the new screen before the settings dialog
    // is looked up there.
    home = english;
    VqSetUpUi* over = openDialog<VqSetUpUi>();
    ASSERT_NE(over, nullptr) << "the settings stay open over it";
    EXPECT_NE(findNode(over,
                       [](engine::Node* n) {
                           auto* label = dynamic_cast<engine::Label*>(n);
                           return label && label->getString() == "Settings";
                       }),
              nullptr);
    pressHandler(over, "onReturnEvent");
    EXPECT_EQ(openDialog<VqSetUpUi>(), nullptr);
    // Puts the language back, because the setting would otherwise outlast this test.
    VqLanguageSetting::apply(VqLanguage::Chinese);
}

// The home screen's fire burns beneath an open dialog's dimming like everything else of the home.
TEST_F(DialogOverHomeTest, TheFireBurnsBeneathTheDialogsDimming)
{
    engine::Director::shared()->setRenderBackend(engine::createSdlOffscreenBackend());
    showHome();   // its pictures on the new backend
    ASSERT_NE(home, nullptr);
    // The barricade and its flames along the bottom, below every dialog's panel.
    auto brightestAtTheBottom = [this] {
        drawFrame();
        engine::Image canvas;
        EXPECT_TRUE(engine::Director::shared()->getRenderBackend().readCanvas(canvas));
        int brightest = 0;
        // Covers the lowest 36 rows. Each pixel takes four bytes, and the channel loop stops at
        // three so that alpha, which may be 255 on a black pixel, does not count as brightness.
        for (int row = canvas.height - 36; row < canvas.height; ++row)
            for (int column = 0; column < canvas.width; ++column)
                for (int channel = 0; channel < 3; ++channel)
                    brightest = std::max(brightest, int(canvas.rgba[(std::size_t(row) * canvas.width + column) * 4 + channel]));
        return brightest;
    };
    tick(60);
    EXPECT_GT(brightestAtTheBottom(), 200) << "the fire burns";
    pressHandler(home, "onSetEvent");
    VqSetUpUi* settings = openDialog<VqSetUpUi>();
    ASSERT_NE(settings, nullptr);
    tick(30);
    // Black at 150 of 255 leaves 105 of 255 of what lies beneath, so even pure white drops to 105.
    // The limit of 110 leaves a little room for rounding, while flames drawn over the dimming
    // would exceed it.
    EXPECT_LE(brightestAtTheBottom(), 110) << "the settings: black at 150 of 255 over it";
    // The settings must close first, since the home's help button does not react while a dialog is
    // open.
    pressHandler(settings, "onReturnEvent");
    pressHandler(home, "onHelpEvent");
    ASSERT_NE(openDialog<VqHelpUi>(), nullptr);
    tick(30);
    EXPECT_LE(brightestAtTheBottom(), 110) << "the help";
}

}   // namespace
