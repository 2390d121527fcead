// The home screen's start show and buttons, and the world map's areas.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu/VqAboutUi.h"
#include "menu/VqCopyUi.h"
#include "data/VqDBManager.h"
#include "menu/VqHelpUi.h"
#include "menu/VqHomeUi.h"
#include "app/VqMainUi.h"
#include "menu/VqMapUi.h"
#include "menu/VqSetUpUi.h"
#include "menu/VqSignUi.h"
#include "ui/VqShortTip.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "support/GameFixture.h"

namespace {

// Presses the buttons of the home screen and the world map by calling their handlers, moves time
// on with ticks, and checks which node the menu root shows, which sounds were played and which
// buttons are enabled. The constructor starts the menu scene and looks up the root and the home
// screen in it. Sixty ticks make one second, so tests that need the start show to be over wait a
// little longer than that. Sounds pile up during a test, so later checks compare the count, the
// tail or the last entry.
class ScreenHomeTest : public GameFixture {
protected:
    ScreenHomeTest()
    {
        runScene(VqMainUi::scene());
        tick();
        // A fatal assertion can't be used in a constructor, so a failed lookup leaves null here
        // and the tests that use the home screen check it first.
        root = dynamic_cast<VqMainUi*>(engine::Director::shared()->getRunningScene()->getChildren().at(0));
        home = root ? dynamic_cast<VqHomeUi*>(root->getCurrentNode()) : nullptr;
    }

    engine::MenuItemImage* button(const std::string& member) const
    {
        // Gives null when the member is absent or is no image button, so tests that may meet
        // either case assert on it before use.
        return dynamic_cast<engine::MenuItemImage*>(findMember(home, member));
    }

    VqMainUi* root = nullptr;
    VqHomeUi* home = nullptr;
};

using Sounds = std::vector<std::string>;

TEST_F(ScreenHomeTest, StartFiresFourShotsAndOpensTheWorldMapOneSecondLater)
{
    ASSERT_NE(home, nullptr);
    home->onStartEvent(nullptr);
    // After 40 of the 60 ticks the click and the four shots have been heard, but the map is not
    // due yet.
    tick(40);
    EXPECT_EQ(playedSounds(), (Sounds{"80003.ogg", "80014.ogg", "80014.ogg", "80014.ogg", "80014.ogg"}));
    home->onStartEvent(nullptr);   // a second press during the show
    // This makes 55 ticks since the first press. Had the second press restarted the show, the map
    // would not be there at tick 65 either.
    tick(15);
    EXPECT_EQ(root->getCurrentNode(), home) << "the map waits for the full second";
    tick(10);
    EXPECT_EQ(playedSounds().size(), 5u) << "nothing more: no click for the second press, no fifth shot";
    auto* map = dynamic_cast<VqMapUi*>(root->getCurrentNode());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getContainer(), root);
    // Leaving for the map ends the show: the screen is no longer busy, its fire is gone and the
    // gun is hidden, so nothing of it is left over for the next visit.
    EXPECT_FALSE(home->isBusy());
    EXPECT_EQ(home->getFire(), nullptr);
    EXPECT_FALSE(home->getGunSprite()->isVisible());
}

// A dialog opened during the show would end up under the world map, and still open (with the new
// fire over it) when the player comes back: no button answers until the map is there.
TEST_F(ScreenHomeTest, DuringTheShowNoOtherButtonAnswers)
{
    ASSERT_NE(home, nullptr);
    home->onStartEvent(nullptr);
    for (const char* member :
         {"pStartButton", "pSignButton", "pSetButton", "pHelpButton", "pExitButton", "pShopButton", "pAboutButton", "pMoreButton"}) {
        ASSERT_NE(button(member), nullptr) << member;
        EXPECT_FALSE(button(member)->isEnabled()) << member;
    }
    const std::size_t before = home->getChildrenCount();
    // The handlers are called directly, which goes around the disabled buttons. They have to
    // refuse by themselves while the show runs.
    home->onHelpEvent(nullptr);
    home->onSignEvent(nullptr);
    home->onSetEvent(nullptr);
    home->onShopEvent(nullptr);
    home->onAboutEvent(nullptr);
    home->onMoreGameEvent(nullptr);
    EXPECT_EQ(home->getChildrenCount(), before) << "no dialog opens while busy";
    EXPECT_EQ(engine::Director::shared()->getRunningScene()->getChildByTag(kVqShortTipTag), nullptr) << "no tip either";
    // The single sound is the click of the start button; the refused presses must not click.
    EXPECT_EQ(playedSounds(), Sounds{"80003.ogg"});
    tick(70);
    ASSERT_NE(dynamic_cast<VqMapUi*>(root->getCurrentNode()), nullptr);
    // Popping the map brings the home screen back, which has to enable its buttons again.
    root->popNode();
    tick();
    for (const char* member : {"pAboutButton", "pMoreButton", "pShopButton"}) EXPECT_TRUE(button(member)->isEnabled()) << member;
}

TEST_F(ScreenHomeTest, BackFromTheWorldMapTheHomeScreenIsReadyForAnotherFullShow)
{
    ASSERT_NE(home, nullptr);
    engine::ParticleSystem* firstFire = home->getFire();
    ASSERT_NE(firstFire, nullptr);
    home->onStartEvent(nullptr);
    tick(70);
    auto* map = dynamic_cast<VqMapUi*>(root->getCurrentNode());
    ASSERT_NE(map, nullptr);
    map->onReturnEvent(nullptr);
    tick();
    ASSERT_EQ(root->getCurrentNode(), home);
    // The fire was dropped when the map opened, so a fire found now was made on the return. It
    // must also hang on the home screen, or it would not be drawn there.
    ASSERT_NE(home->getFire(), nullptr);
    EXPECT_EQ(home->getFire()->getParent(), home);
    for (const char* member : {"pStartButton", "pSignButton", "pSetButton", "pHelpButton", "pExitButton"})
        EXPECT_TRUE(button(member)->isEnabled()) << member;
    // A new particle system starts out empty and needs some frames before it has particles to
    // count.
    tick(20);
    EXPECT_GT(home->getFire()->getParticleCount(), 0) << "the new fire burns";

    // Marks where the second show begins in the list, so that the sounds of the first one are left
    // out of the comparison.
    const std::size_t before = playedSounds().size();
    home->onStartEvent(nullptr);
    tick(70);
    // Kept in one variable so that both iterators below belong to the same list.
    const Sounds all = playedSounds();
    EXPECT_EQ(Sounds(all.begin() + before, all.end()), (Sounds{"80003.ogg", "80014.ogg", "80014.ogg", "80014.ogg", "80014.ogg"}));
    EXPECT_NE(dynamic_cast<VqMapUi*>(root->getCurrentNode()), nullptr);
}

TEST_F(ScreenHomeTest, TheSignInReminderPlaysThenRestsTwoSecondsForAsLongAsTheScreenIsShown)
{
    ASSERT_NE(home, nullptr);
    engine::Sprite* reminder = nullptr;
    for (engine::Node* child : home->getChildren())
        if (child->getMemberName() == "pSignSprite") reminder = dynamic_cast<engine::Sprite*>(child);
    ASSERT_NE(reminder, nullptr);
    // The reminder started on the first tick; its effect lasts 1.0 s, then it rests 2.0 s.
    const auto frame = [&] { return reminder->getTextureRect(); };
    // Only the corner of the texture rectangle is compared, which is enough to tell one picture of
    // the effect from another.
    const auto same = [](const engine::Rect& a, const engine::Rect& b) { return a.origin.x == b.origin.x && a.origin.y == b.origin.y; };
    // Taken before any further tick, while the sprite still shows its resting picture; the steps
    // below are judged against it.
    const engine::Rect resting = frame();
    struct Step {
        int ticks;
        bool playing;
    };
    // One round is 180 ticks, 60 playing and 120 resting. The steps stop at ticks 30, 90, 150,
    // 210, 270 and 390. Tick 210 is 30 into the second round and 390 is 30 into the third, so both
    // are playing again. The stops keep 30 ticks away from each change, so a frame more or less
    // does no harm.
    const std::vector<Step> steps = {{30, true}, {60, false}, {60, false}, {60, true}, {60, false}, {120, true}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        tick(steps[i].ticks);
        EXPECT_EQ(!same(frame(), resting), steps[i].playing) << "step " << i;
    }
}

TEST_F(ScreenHomeTest, EachDialogButtonOpensItsDialogOverTheHomeScreen)
{
    ASSERT_NE(home, nullptr);
    struct Case {
        const char* what;
        std::function<void()> press;
        std::function<bool(engine::Node*)> isDialog;
    };
    const std::vector<Case> cases = {
        {"sign-in", [&] { home->onSignEvent(nullptr); }, [](engine::Node* n) { return dynamic_cast<VqSignUi*>(n) != nullptr; }},
        {"settings", [&] { home->onSetEvent(nullptr); }, [](engine::Node* n) { return dynamic_cast<VqSetUpUi*>(n) != nullptr; }},
        {"help", [&] { home->onHelpEvent(nullptr); }, [](engine::Node* n) { return dynamic_cast<VqHelpUi*>(n) != nullptr; }},
        {"about", [&] { home->onAboutEvent(nullptr); }, [](engine::Node* n) { return dynamic_cast<VqAbout*>(n) != nullptr; }},
    };
    for (const Case& c : cases) {
        const std::size_t clicks = playedSounds().size();
        c.press();
        engine::Node* dialog = nullptr;
        // The dialog is found by its type among the children, since the handlers return nothing.
        for (engine::Node* child : home->getChildren())
            if (c.isDialog(child)) dialog = child;
        ASSERT_NE(dialog, nullptr) << c.what;
        EXPECT_EQ(playedSounds().size(), clicks + 1) << c.what;
        EXPECT_EQ(playedSounds().back(), "80003.ogg") << c.what;
        // Removed before the next case, so that each dialog opens over a bare home screen.
        dialog->removeFromParent();
    }
}

TEST_F(ScreenHomeTest, TheWorldMapOpensTheAreasTheProfileHasReached)
{
    struct Case {
        unsigned reached;
        bool la, ee, ea, ai;
    };
    // The areas open in the order 19003, 19002, 19001, 19004, not by rising id. Reaching 19001
    // therefore opens three areas, though it is the lowest number.
    const std::vector<Case> cases = {
        {19003, false, false, true, false},
        {19002, true, false, true, false},
        {19001, true, true, true, false},
        {19004, true, true, true, true},
    };
    PLAYER_LOCAL_INFO& profile = *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo();
    for (const Case& c : cases) {
        // Set before the push, because the buttons are read right after it with no tick between.
        profile.mMaxSceneId = c.reached;
        VqMapUi* map = VqMapUi::getInstance();
        map->setContainer(root);
        root->pushNode(map);
        EXPECT_EQ(map->getAreaButton(19002)->isEnabled(), c.la) << "LA with " << c.reached;
        EXPECT_EQ(map->getAreaButton(19001)->isEnabled(), c.ee) << "EE with " << c.reached;
        EXPECT_EQ(map->getAreaButton(19003)->isEnabled(), c.ea) << "EA with " << c.reached;
        EXPECT_EQ(map->getAreaButton(19004)->isEnabled(), c.ai) << "AI with " << c.reached;
        root->popNode();
    }
}

TEST_F(ScreenHomeTest, AnAreaButtonOpensThatAreasCarouselWithItsOwnSound)
{
    struct Case {
        void (VqMapUi::*handler)(engine::Ref*);
        unsigned area;
        const char* sound;
    };
    const std::vector<Case> cases = {
        {&VqMapUi::onEnterLAEvent, 19002, "80003.ogg"},
        {&VqMapUi::onEnterEEEvent, 19001, "80006.ogg"},
        {&VqMapUi::onEnterEAEvent, 19003, "80003.ogg"},
        {&VqMapUi::onEnterAIEvent, 19004, "80003.ogg"},
    };
    // One map serves all four cases, so each round must end with it on top again.
    VqMapUi* map = VqMapUi::getInstance();
    map->setContainer(root);
    root->pushNode(map);
    for (const Case& c : cases) {
        (map->*c.handler)(nullptr);
        auto* carousel = dynamic_cast<VqCopyUi*>(root->getCurrentNode());
        ASSERT_NE(carousel, nullptr) << c.area;
        EXPECT_EQ(carousel->getMapId(), c.area);
        EXPECT_EQ(carousel->getContainer(), root);
        // Read before the return button is pressed, as only the last sound is looked at.
        EXPECT_EQ(playedSounds().back(), c.sound) << c.area;
        carousel->onReturnEvent(nullptr);
        // Fatal, because the next round calls its handler on this map and expects the carousel to
        // open over it.
        ASSERT_EQ(root->getCurrentNode(), map);
    }
}

}   // namespace
