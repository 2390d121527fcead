// The gate screen: which gates can be pressed, which badges show and where, where the tap marker
// stands, what starts.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/VqDBManager.h"
#include "menu/VqGateUi.h"
#include "app/VqMainUi.h"
#include "pregame/VqPreGameUI.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "support/GameFixture.h"
#include "support/ProbeNode.h"

namespace {

// Opens the gate screen on a menu root in a running scene and compares what it shows with the
// profile it was given. A test writes the next gate and the grades into the shared profile, then
// calls open, which pushes the screen on the root and runs one tick before anything is read. The
// profile has to be filled before that call; a change made later is expected to show once the
// screen is entered again. Tests that open the screen in a loop pop it at the end of the round.
class ScreenGateTest : public GameFixture {
protected:
    ScreenGateTest()
    {
        root = VqMainUi::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(root);
        runScene(scene);
    }

    PLAYER_LOCAL_INFO& profile() { return *VqDBManager::sharedDBManager()->getPlayerInfo()->getLocalInfo(); }

    // Chapter and container are set before the push, so the screen has both when it is entered. It
    // stays on the root's stack until the caller pops it.
    VqGateUi* open(unsigned copyId)
    {
        VqGateUi* gates = VqGateUi::getInstance();
        gates->setCopyId(copyId);
        gates->setContainer(root);
        root->pushNode(gates);
        tick();
        return gates;
    }

    // The badge picture shown on the gate at that position, or "" when there is none.
    static std::string badgeOn(VqGateUi* gates, int position)
    {
        // Badges are children tagged with their gate's position, 0 to 2. A missing child, or one
        // that is no sprite, gives null here and ends as an empty name, so callers compare strings
        // and need no null check.
        auto* badge = dynamic_cast<engine::Sprite*>(gates->getChildByTag(position));
        return badge && badge->getTexture() ? badge->getTexture()->getName() : "";
    }

    VqMainUi* root = nullptr;
};

TEST_F(ScreenGateTest, GatesOpenUpToTheNextOneAndWonGatesCarryTheirGrade)
{
    struct Case {
        const char* what;
        unsigned copyId;
        unsigned nextGate;
        std::map<uint32_t, uint32_t> scores;
        std::vector<bool> enabled;
        std::vector<std::string> badges;
        int marked;
    };
    // Chapter 19101 holds gates 19201 to 19203, chapter 19102 holds 19204 to 19206. A gate is
    // enabled when its id is not above the next gate: with 19202 as next, 19203 stays shut. A gate
    // below the next one counts as won and gets a badge, F if it has no grade on record, like
    // 19203 once the next gate is 19204. The marker stands on the next gate, or on position 2 when
    // that gate is outside the chapter.
    const std::vector<Case> cases = {
        {"a new profile", 19101, 19201, {}, {true, false, false}, {"", "", ""}, 0},
        {"gate one won with A", 19101, 19202, {{19201, GATE_SCORE_A}}, {true, true, false}, {"res/qita/a.png", "", ""}, 1},
        {"the whole chapter won",
         19101,
         19204,
         {{19201, GATE_SCORE_S}, {19202, GATE_SCORE_C}},
         {true, true, true},
         {"res/qita/s.png", "res/qita/c.png", "res/qita/f.png"},
         2},
        {"an odd grade reads as F",
         19101,
         19203,
         {{19201, 9}, {19202, GATE_SCORE_B}},
         {true, true, true},
         {"res/qita/f.png", "res/qita/b.png", ""},
         2},
        {"a chapter not reached yet", 19102, 19202, {}, {false, false, false}, {"", "", ""}, 2},
    };
    for (const Case& c : cases) {
        profile().mNextGateId = c.nextGate;
        profile().mGateScores = c.scores;
        VqGateUi* gates = open(c.copyId);
        // A missing button ends the test because the lines below use the pointer. A wrong state or
        // badge only records a failure, so one run reports the remaining gates and cases too.
        for (unsigned j = 0; j < 3; ++j) {
            ASSERT_NE(gates->getButtonByPosition(j), nullptr);
            EXPECT_EQ(gates->getButtonByPosition(j)->isEnabled(), c.enabled[j]) << c.what << ", gate " << j + 1;
            EXPECT_EQ(badgeOn(gates, int(j)), c.badges[j]) << c.what << ", gate " << j + 1;
            if (!c.badges[j].empty()) {
                EXPECT_FLOAT_EQ(gates->getChildByTag(int(j))->getScale(), 0.5f);
                // On the button's top-right corner, clear of the emblem and the name down its middle.
                const engine::Rect button = gates->getButtonByPosition(j)->worldBoundingBox();
                // Two opposite corners inside the button mean that the whole badge is inside it.
                const engine::Rect badge = gates->getChildByTag(int(j))->worldBoundingBox();
                EXPECT_TRUE(button.containsPoint(badge.origin) && button.containsPoint({badge.maxX(), badge.maxY()}))
                    << c.what << ", gate " << j + 1 << ": the badge leaves its button";
                EXPECT_GT(badge.minX(), button.midX() + 25) << c.what << ", gate " << j + 1;
                EXPECT_GT(badge.minY(), button.midY()) << c.what << ", gate " << j + 1;
            }
        }
        EXPECT_EQ(gates->getMarkedPosition(), c.marked) << c.what;
        // Takes the screen off before the next case changes the profile, so that open enters it
        // anew.
        root->popNode();
    }
}

TEST_F(ScreenGateTest, TheTapMarkerBobsUnderTheMarkedGateAndCoversNoButton)
{
    // Gate 19202 is the next one and sits at position 1, hence buttons[1] as the marked button
    // below.
    profile().mNextGateId = 19202;
    profile().mGateScores = {{19201, GATE_SCORE_A}};
    VqGateUi* gates = open(19101);
    engine::Node* light = nullptr;
    for (engine::Node* child : gates->getChildren())
        if (child->getMemberName() == "pLightSprite") light = child;
    ASSERT_NE(light, nullptr);
    std::vector<engine::Rect> buttons;
    for (unsigned j = 0; j < 3; ++j) buttons.push_back(gates->getButtonByPosition(j)->worldBoundingBox());
    buttons.push_back(findButton(gates, "onSureEvent")->worldBoundingBox());
    const engine::Rect marked = buttons[1];
    // Start values far outside the canvas, so the first frame replaces both. They follow the top
    // edge of the marker.
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 150; ++frame) {   // more than two bobs
        // Measured before the tick, so the marker's place right after opening is checked as well.
        const engine::Rect box = light->worldBoundingBox();
        ASSERT_FLOAT_EQ(box.midX(), marked.midX()) << "frame " << frame;
        for (const engine::Rect& button : buttons) ASSERT_FALSE(box.intersectsRect(button)) << "frame " << frame;
        lowest = std::min(lowest, box.maxY());
        highest = std::max(highest, box.maxY());
        tick();
    }
    // At its highest the marker must come within 4 units of the gate's lower edge, while the
    // overlap check in the loop keeps it from reaching into the button.
    EXPECT_GT(highest, marked.minY() - 4) << "its arrow reaches up to the gate";
    EXPECT_GT(highest - lowest, 5) << "it bobs";
}

TEST_F(ScreenGateTest, EnteringAgainReplacesTheBadgesInsteadOfAddingMore)
{
    profile().mNextGateId = 19203;
    profile().mGateScores = {{19201, GATE_SCORE_S}, {19202, GATE_SCORE_B}};
    VqGateUi* gates = open(19101);
    std::vector<std::string> journal;
    // Covering the gate screen and uncovering it makes the same object enter a second time, with
    // the badges of the first time still among its children.
    root->pushNode(ProbeNode::make("pre-game", &journal));
    profile().mGateScores[19202] = GATE_SCORE_A;   // a better grade won meanwhile
    root->popNode();
    tick();
    // Position 2 is left out: 19203 is the next gate and has no badge. Children are counted
    // because a lookup by tag returns a single node and would not reveal a second badge.
    for (int position : {0, 1}) {
        int badges = 0;
        for (engine::Node* child : gates->getChildren()) badges += child->getTag() == position;
        EXPECT_EQ(badges, 1) << "gate " << position + 1;
    }
    EXPECT_EQ(badgeOn(gates, 1), "res/qita/a.png");
}

TEST_F(ScreenGateTest, EachStartButtonOpensThePreGameScreenOfItsGateOverTheMenu)
{
    profile().mNextGateId = 19205;   // chapter 19102: its gate two is the next one
    struct Case {
        const char* button;
        void (VqGateUi::*handler)(engine::Ref*);
        unsigned gate;
    };
    // The chapter starts at 19204, so 19205 is position 1. Confirm has to reach the same gate as
    // the second button because the marker stands there.
    const std::vector<Case> cases = {
        {"gate one", &VqGateUi::onOpenGateOne, 19204},
        {"gate two", &VqGateUi::onOpenGateTwo, 19205},
        {"gate three", &VqGateUi::onOpenGateThree, 19206},
        {"confirm, on the marked gate", &VqGateUi::onSureEvent, 19205},
    };
    for (const Case& c : cases) {
        VqGateUi* gates = open(19102);
        engine::Scene* menu = engine::Director::shared()->getRunningScene();
        (gates->*c.handler)(nullptr);
        // The running scene is compared only after a tick, once the director has had a frame to
        // change scenes.
        tick();
        engine::Scene* running = engine::Director::shared()->getRunningScene();
        ASSERT_NE(running, menu) << c.button;
        EXPECT_EQ(engine::Director::shared()->sceneCount(), 2u) << c.button << ": the menu scene stays beneath";
        // The count is checked first, so a scene without children gives null and fails the next
        // check instead of being asked for child 0.
        auto* preGame = running->getChildrenCount() ? dynamic_cast<VqPreGameUI*>(running->getChildren().at(0)) : nullptr;
        ASSERT_NE(preGame, nullptr) << c.button;
        EXPECT_EQ(preGame->getGateId(), c.gate) << c.button;

        engine::Director::shared()->popScene();
        tick();
        EXPECT_EQ(root->getCurrentNode(), gates) << c.button << ": back in the menu, the gates are still shown";
        root->popNode();
    }
}

TEST_F(ScreenGateTest, ConfirmOnAChapterWonThroughStartsItsLastGate)
{
    // Gate 19210 lies past 19204 to 19206, so the marker rests on position 2 and confirm starts
    // 19206.
    profile().mNextGateId = 19210;
    VqGateUi* gates = open(19102);
    gates->onSureEvent(nullptr);
    tick();
    engine::Scene* running = engine::Director::shared()->getRunningScene();
    auto* preGame = dynamic_cast<VqPreGameUI*>(running->getChildren().at(0));
    ASSERT_NE(preGame, nullptr);
    EXPECT_EQ(preGame->getGateId(), 19206u);
}

TEST_F(ScreenGateTest, TheLastGateOfTheCampaignStaysMarkedWithoutABadge)
{
    profile().mNextGateId = VqPlayerInfo::kLastGateId;
    VqLocalCopyInfo* copy = VqDBManager::sharedDBManager()->getLocalCopyByGateId(VqPlayerInfo::kLastGateId);
    ASSERT_NE(copy, nullptr);
    VqGateUi* gates = open(unsigned(copy->getLocalInfo()->mId));
    // The position is the distance from the chapter's first gate: if that were 19204, gate 19206
    // would be at position 2.
    const int position = int(VqPlayerInfo::kLastGateId) - copy->getLocalInfo()->mFirstGateId;
    EXPECT_EQ(gates->getMarkedPosition(), position);
    // The last gate is the next one here, not below it, so it does not count as won and carries no
    // badge.
    EXPECT_EQ(badgeOn(gates, position), "");
}

}   // namespace
