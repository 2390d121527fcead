/*
 * Checks the upgrade panel, from its static value, price and text functions up to real taps on its
 * buttons. A test writes levels and gold into the local profile record, calls open() to put a
 * panel on the host layer, then uses select() and press() and reads back labels, record, log,
 * sounds and the decoded user.sys. Levels and gold go in before open(), and a panel is taken off
 * before the next is opened, because they share one host. Derived fixtures change only the
 * starting state: the guide unseen, other tables, or a canvas to draw on.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/VqDBManager.h"
#include "menu/VqGuideUi.h"
#include "profile/VqSaveFile.h"
#include "pregame/VqUplevelUi.h"
#include "data/VqResourcePaths.h"
#include "ui/VqShortTip.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "support/GameFixture.h"
#include "support/OffscreenCanvas.h"

namespace {

// The upgrade panel read from the built layout, hosted by a plain layer as the pre-game screen
// hosts it. Unless a test wants the upgrade guide, the profile has already seen it.
class UpgradeScreenTest : public GameFixture {
protected:
    explicit UpgradeScreenTest(std::string resources = OUTPOST_RESOURCES) : GameFixture(std::move(resources))
    {
        // Tables from the fixture's root come first; layouts and pictures from the built campaign.
        engine::FileUtils::shared().setSearchPaths({resourceDirectory(), OUTPOST_RESOURCES});
        // The host layer belongs to a running scene before any panel exists, so a panel added
        // later is live at once and can receive touches.
        engine::Scene* scene = engine::Scene::create();
        host = engine::Layer::create();
        scene->addChild(host);
        runScene(scene);
        // A skill step of 0 would make open() bring up the guide, which pauses the game and takes
        // the first touch. A derived constructor runs after this one and can set it back to 0.
        profile()->setSkillStep(1);
    }

    static VqPlayerInfo* profile() { return VqDBManager::sharedDBManager()->getPlayerInfo(); }
    static PLAYER_LOCAL_INFO& info() { return *profile()->getLocalInfo(); }

    void open()
    {
        // The ASSERT below leaves open() alone and not the calling test, so a test goes on with a
        // null panel if none could be made.
        panel = VqUplevelUi::getInstance();
        ASSERT_NE(panel.get(), nullptr);
        host->addChild(panel);
        tick();
        expectCleanLayoutRead();
        // Sounds recorded while the panel was being set up are dropped, so that clicks() counts
        // from the moment the panel is ready.
        recordedAudio().clear();
    }

    void press(const std::string& handler)
    {
        // The button is looked up by the name of the handler bound to it and then touched at its
        // centre in world coordinates. The press thus takes the normal touch path, and a disabled
        // button ignores it, which calling the handler directly would not show.
        engine::MenuItem* button = findButton(panel, handler);
        ASSERT_NE(button, nullptr) << handler;
        const engine::Rect box = button->worldBoundingBox();
        tap(box.midX(), box.midY());
        tick();
    }
    void select(unsigned item)
    {
        // Items count from 1 and this array from 0, so item 6 takes handlers[5], "onSixEvent".
        // Valid items are 1 to 9; there is no check, and 0 or 10 would read outside the array.
        static const char* const handlers[] = {"onOneEvent", "onTwoEvent",   "onThreeEvent", "onFourEvent", "onFiveEvent",
                                               "onSixEvent", "onSevenEvent", "onEightEvent", "onNineEvent"};
        press(handlers[item - 1]);
    }

    std::string valueLine() const { return panel->getValueLabel()->getString(); }
    std::string priceText() const { return panel->getPriceLabel()->getString(); }
    bool buyEnabled() const { return panel->getBuyButton()->isEnabled(); }

    // Counts since the recorded audio was last cleared. Selecting an item clicks too, so a test
    // that wants the clicks of one action clears the recording just before it.
    static int clicks() { return timesPlayed("80003.ogg"); }

    // The profile as the save file holds it now.
    PLAYER_LOCAL_INFO saved() const
    {
        // If the file is missing, the expectation fails and the default-built record is returned,
        // so the caller's own comparisons still run.
        PLAYER_LOCAL_INFO stored;
        const std::optional<std::vector<uint8_t>> bytes = engine::FileUtils::shared().getFileData(writableDirectory() + "user.sys");
        EXPECT_TRUE(bytes.has_value()) << "no user.sys written";
        if (bytes) VqSaveFile::decode(*bytes, stored);
        return stored;
    }

    engine::Layer* host = nullptr;
    engine::Ptr<VqUplevelUi> panel;
};

TEST_F(UpgradeScreenTest, ValueOfEachItemFollowsItsFormula)
{
    struct Case {
        unsigned item, level;
        float value;
    };
    // Items 1 and 2 give 3.5 + 1.5 * (level - 1), so item 2 at level 4 is 3.5 + 4.5 = 8. Item 4
    // gives 2 * (level² + 5 * level + 50), so level 2 is 2 * 64 = 128. Items 5, 6, 7 and 9 give
    // (level + 1) / 100, and item 8 gives (level - 1) / 100. Item numbers outside 1 to 9 give 0.
    const std::vector<Case> cases = {
        {1, 1, 3.5f},   {1, 10, 17.0f},  {2, 4, 8.0f},   {3, 1, 5.0f},   {3, 10, 122.0f}, {4, 1, 112.0f},
        {4, 2, 128.0f}, {4, 10, 400.0f}, {5, 1, 0.02f},  {6, 10, 0.11f}, {9, 5, 0.06f},   {7, 1, 0.02f},
        {7, 10, 0.11f}, {8, 1, 0.0f},    {8, 10, 0.09f}, {0, 5, 0.0f},   {10, 5, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(VqUplevelUi::getValueByTypeAndLevel(c.item, c.level), c.value) << "item " << c.item << " level " << c.level;
}

// The panel's numbers are the ones the fight rolls and fires with, item by item and level by level.
TEST_F(UpgradeScreenTest, ThePanelShowsWhatTheFightUses)
{
    PLAYER_LOCAL_INFO& held = info();
    // Pointers to members let one loop compare each float field with its item. Items 3 and 4 are
    // absent because their fields hold whole numbers; they are compared separately below, after
    // the panel's float is cut to int.
    const std::vector<std::pair<unsigned, float PLAYER_LOCAL_INFO::*>> rates = {
        {1, &PLAYER_LOCAL_INFO::mUpValue0},       {2, &PLAYER_LOCAL_INFO::mUpValue1}, {5, &PLAYER_LOCAL_INFO::mDodgeRate},
        {6, &PLAYER_LOCAL_INFO::mAntiInjuryRate}, {7, &PLAYER_LOCAL_INFO::mUpValue6}, {8, &PLAYER_LOCAL_INFO::mFireRate},
        {9, &PLAYER_LOCAL_INFO::mUpValue8},
    };
    for (int level = 1; level <= 10; ++level) {
        // The loop variable is a reference, so this writes the record itself. The derived fields
        // follow only when updateInfo() runs, which is why it comes before the comparisons.
        for (int& itemLevel : held.mUpLevels) itemLevel = level;
        profile()->updateInfo();
        for (const auto& [item, field] : rates)
            EXPECT_FLOAT_EQ(held.*field, VqUplevelUi::getValueByTypeAndLevel(item, unsigned(level)))
                << "item " << item << " level " << level;
        EXPECT_EQ(held.mUpValue2, int(VqUplevelUi::getValueByTypeAndLevel(3, unsigned(level)))) << "level " << level;
        EXPECT_EQ(held.mTotalHp, int(VqUplevelUi::getValueByTypeAndLevel(4, unsigned(level)))) << "level " << level;
    }
}

TEST_F(UpgradeScreenTest, PriceOfTheNextLevelGrowsWithTheSquareOfTheLevel)
{
    // Each price is 300 * level² + 800, where level is the one being left: level 1 costs 300 + 800
    // = 1100 and level 9 costs 24300 + 800 = 25100. Level 10 has no entry, as nothing follows it.
    const int prices[] = {1100, 2000, 3500, 5600, 8300, 11600, 15500, 20000, 25100};
    for (int level = 1; level <= 9; ++level) EXPECT_EQ(VqUplevelUi::getUpLevelPrice(level), prices[level - 1]) << "level " << level;

    // Index 5 is item 6. Its level differs from that of item 1, so the price shown must change
    // with the selection: 300 * 25 + 800 = 8300.
    info().mUpLevels[5] = 5;
    open();
    EXPECT_EQ(priceText(), "1100") << "item 1 is selected on a new panel";
    select(6);
    EXPECT_EQ(priceText(), "8300");
}

// The campaign's records 13001-13009: the two skill durations in seconds, the bomb and hit points
// as whole numbers, the five rates as percentages; at the top level only the current value.
TEST_F(UpgradeScreenTest, ValueLineShowsNowAndNextInTheRecordsFormat)
{
    struct Case {
        unsigned item;
        int level;
        const char* line;
    };
    // The trailing space after a whole number is part of the expected text: the unit is empty
    // there, but the space before it stays. Item 3 at level 1 therefore ends in "10 ", while
    // percentages have no space before their sign.
    const std::vector<Case> cases = {
        {1, 1, "当前 ： 3.5 秒   下一等级 ： 5.0 秒"},
        {1, 10, "当前 ： 17.0 秒"},
        {2, 9, "当前 ： 15.5 秒   下一等级 ： 17.0 秒"},
        {3, 1, "当前 ： 5   下一等级 ： 10 "},
        {3, 10, "当前 ： 122 "},
        {4, 1, "当前 ： 112   下一等级 ： 128 "},
        {4, 10, "当前 ： 400 "},
        {5, 1, "当前 ： 2%   下一等级 ： 3%"},
        {5, 10, "当前 ： 11%"},
        {7, 1, "当前 ： 2%   下一等级 ： 3%"},
        {7, 10, "当前 ： 11%"},
        {8, 1, "当前 ： 0%   下一等级 ： 1%"},
    };
    for (const Case& c : cases) {
        info().mUpLevels[c.item - 1] = c.level;
        open();
        select(c.item);
        EXPECT_EQ(valueLine(), c.line) << "item " << c.item << " level " << c.level;
        // The next pass opens a new panel on the same host; without the removal the old one would
        // stay there and lie under the same taps.
        panel->removeFromParent();
    }
}

// A rate stored as a float must not lose a point when it is shown: 0.03 is "3%", never "2%".
TEST_F(UpgradeScreenTest, PercentagesNeverLoseAPointToRounding)
{
    for (unsigned item : {5u, 6u, 7u, 8u, 9u}) {
        const int base = item == 8 ? 0 : 2;   // the fire rate adds nothing at level 1
        // Stops at level 9 because level 10 has no next value and so a shorter line. For item 5 at
        // level 2 the text must hold 2 + 2 - 1 = 3% now and 2 + 2 = 4% next.
        for (int level = 1; level < 10; ++level) {
            const std::string expected =
                "当前 ： " + std::to_string(base + level - 1) + "%   下一等级 ： " + std::to_string(base + level) + "%";
            // valueLine() returns an optional. An empty one becomes "" here and fails the
            // comparison instead of being read without a value.
            EXPECT_EQ(VqUplevelUi::valueLine(0, item, level).value_or(""), expected) << "item " << item << " level " << level;
        }
    }
    EXPECT_FALSE(VqUplevelUi::valueLine(2, 1, 1).has_value()) << "show type 2 has no value line";
}

TEST_F(UpgradeScreenTest, NewProfileShowsLevelOneEverywhereAndTheFirstItem)
{
    open();
    // Labels are asked for by item number, from 1. The null check comes first because a label the
    // layout did not bind would otherwise be dereferenced on the next line.
    for (unsigned item = 1; item <= VqUplevelUi::kItems; ++item) {
        ASSERT_NE(panel->getLevelLabel(item), nullptr) << "level label " << item << " is not bound";
        EXPECT_EQ(panel->getLevelLabel(item)->getString(), "1") << "item " << item;
    }
    EXPECT_EQ(panel->getInfoLabel()->getString(), "空袭支援 : 呼叫炮火轰炸指定地点，升级延长轰炸时间");
    EXPECT_EQ(panel->getFocusSprite()->getPosition(), VqUplevelUi::focusPosition(1));
    EXPECT_TRUE(buyEnabled());
    EXPECT_TRUE(panel->getPriceLabel()->isVisible());
    EXPECT_EQ(priceText(), "1100");
}

TEST_F(UpgradeScreenTest, PressingAnItemMovesTheFocusAndDescribesIt)
{
    const std::vector<std::pair<unsigned, const char*>> items = {{1, "空袭支援"}, {2, "激光划线"}, {3, "核弹威力"},
                                                                 {4, "生命上限"}, {5, "闪避几率"}, {6, "反伤几率"},
                                                                 {7, "暴击几率"}, {8, "射速提升"}, {9, "金币加成"}};
    // Positions are written out instead of taken from focusPosition(), so a shift in that function
    // shows up here. Columns are 165 apart and rows 87, with item 1 at the top left.
    const engine::Vec2 grid[] = {{313, 342}, {478, 342}, {643, 342}, {313, 255}, {478, 255},
                                 {643, 255}, {313, 168}, {478, 168}, {643, 168}};
    open();
    // Backwards, so that no item is already selected when it is pressed.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const unsigned item = it->first;
        recordedAudio().clear();
        select(item);
        EXPECT_EQ(panel->getSelectedItem(), item);
        EXPECT_EQ(panel->getFocusSprite()->getPosition(), grid[item - 1]) << "item " << item;
        // rfind with start position 0 can match only at the very beginning, so a result of 0 means
        // that the text starts with the item's name and " : ".
        EXPECT_EQ(panel->getInfoLabel()->getString().rfind(std::string(it->second) + " : ", 0), 0u) << panel->getInfoLabel()->getString();
        EXPECT_EQ(clicks(), 1) << "item " << item;
    }
}

TEST_F(UpgradeScreenTest, BuyingTakesThePriceOnlyWhenTheGoldIsThere)
{
    struct Case {
        int gold, level;
        bool bought;
        int goldAfter;
    };
    // The prices come from the level before buying. Gold equal to the price is enough: 1100 at
    // level 1 leaves 0, while 1099 buys nothing. From level 3 the cost is 3500, so 5000 leaves
    // 1500.
    const std::vector<Case> cases = {
        {1099, 1, false, 1099}, {1100, 1, true, 0}, {5000, 3, true, 1500}, {25099, 9, false, 25099}, {25100, 9, true, 0},
    };
    for (const Case& c : cases) {
        info().mGold = c.gold;
        info().mUpLevels[3] = c.level;   // item 4: hit points
        open();
        select(4);
        // Cleared after select(), whose own click would otherwise be counted with the purchase.
        clearLog();
        recordedAudio().clear();
        press("onGoldUpLevel");
        const std::string label = "gold " + std::to_string(c.gold) + " level " + std::to_string(c.level);
        EXPECT_EQ(info().mGold, c.goldAfter) << label;
        EXPECT_EQ(info().mUpLevels[3], c.bought ? c.level + 1 : c.level) << label;
        EXPECT_EQ(logged("gold is less"), !c.bought) << label;
        // The tip has to be read before the long tick below, by the end of which it has gone.
        EXPECT_EQ(shortTip() == VqResourcePaths::kNoGoldTip, !c.bought) << "too little gold says so on screen: " << label;
        EXPECT_EQ(clicks(), c.bought ? 1 : 0) << label;
        tick(100);
        EXPECT_EQ(shortTip(), "") << "the tip goes by itself: " << label;
        if (c.bought) {
            const int level = c.level + 1;
            // The same formula as item 4 on the panel: after buying level 2 the total is 2 * (4 +
            // 10 + 50) = 128. It shows that a purchase also recalculates the derived fields.
            EXPECT_EQ(info().mTotalHp, 2 * (level * level + 5 * level + 50)) << "derived values follow: " << label;
            const PLAYER_LOCAL_INFO stored = saved();
            EXPECT_EQ(stored.mGold, c.goldAfter) << label;
            EXPECT_EQ(stored.mUpLevels[3], level) << label;
            EXPECT_EQ(panel->getLevelLabel(4)->getString(), level == 10 ? "MAX" : std::to_string(level)) << label;
        }
        panel->removeFromParent();
    }
}

TEST_F(UpgradeScreenTest, ADamagedSavesLevelReadsAsTheNearestRealLevel)
{
    struct Case {
        int stored;
        const char* label;
        const char* valueLine;
        bool buyable;
        int levelAfterBuying;
    };
    // Item 4 (hit points, whole numbers): level 1 shows 112 -> 128, level 10 shows 400.
    const std::vector<Case> cases = {
        {0, "1", "当前 ： 112   下一等级 ： 128 ", true, 2},
        {-7, "1", "当前 ： 112   下一等级 ： 128 ", true, 2},
        {-2147483647 - 1, "1", "当前 ： 112   下一等级 ： 128 ", true, 2},
        {11, "MAX", "当前 ： 400 ", false, 11},
        {2000000000, "MAX", "当前 ： 400 ", false, 2000000000},
    };
    // Values below 1 act as level 1 and values above 10 as level 10. Buying counts on from the
    // level that is shown, so -7 becomes 2 and not -6. Without a purchase the stored number stays
    // as it was, hence 11 and not 10.
    for (const Case& c : cases) {
        info().mGold = 100000;
        info().mUpLevels[3] = c.stored;
        open();
        select(4);
        const std::string label = "stored level " + std::to_string(c.stored);
        EXPECT_EQ(panel->getLevelLabel(4)->getString(), c.label) << label;
        EXPECT_EQ(valueLine(), c.valueLine) << label;
        EXPECT_EQ(buyEnabled(), c.buyable) << label;
        // The handler is called directly because the button is disabled for the levels above 10,
        // and a tap would not reach the handler's own check.
        panel->onGoldUpLevel(nullptr);
        EXPECT_EQ(info().mUpLevels[3], c.levelAfterBuying) << label;
        EXPECT_EQ(info().mGold, c.buyable ? 100000 - 1100 : 100000) << label;
        panel->removeFromParent();
    }
}

TEST_F(UpgradeScreenTest, NextValueAndPriceMoveOnAfterAPurchase)
{
    info().mGold = 100000;
    open();
    select(4);
    // Two purchases on one open panel, going from level 1 to 3, show that the labels are refreshed
    // without a new selection. The values run 112, 128, 148, with 172 as the next.
    press("onGoldUpLevel");
    EXPECT_EQ(valueLine(), "当前 ： 128   下一等级 ： 148 ");
    EXPECT_EQ(priceText(), "2000");
    press("onGoldUpLevel");
    EXPECT_EQ(valueLine(), "当前 ： 148   下一等级 ： 172 ");
    EXPECT_EQ(priceText(), "3500");
    EXPECT_EQ(info().mGold, 100000 - 1100 - 2000);
}

TEST_F(UpgradeScreenTest, TheTopLevelShowsMaxAndCannotBeBought)
{
    info().mGold = 100000;
    // One step below the top on the item selected at opening, while item 5 is already there. That
    // covers both reaching the limit by buying and starting at it.
    info().mUpLevels[0] = 9;
    info().mUpLevels[4] = 10;
    open();
    EXPECT_EQ(panel->getLevelLabel(5)->getString(), "MAX");
    press("onGoldUpLevel");
    EXPECT_EQ(panel->getLevelLabel(1)->getString(), "MAX") << "the tenth level was bought";
    EXPECT_FALSE(buyEnabled());
    EXPECT_FALSE(panel->getPriceLabel()->isVisible());
    EXPECT_EQ(valueLine(), "当前 ： 17.0 秒");
    EXPECT_EQ(info().mGold, 100000 - 25100);

    press("onGoldUpLevel");
    panel->onGoldUpLevel(nullptr);   // even a press that gets through changes nothing
    EXPECT_EQ(info().mUpLevels[0], 10);
    EXPECT_EQ(info().mGold, 100000 - 25100);

    select(2);
    EXPECT_TRUE(buyEnabled()) << "another item below the top can still be bought";
    EXPECT_TRUE(panel->getPriceLabel()->isVisible());
    select(5);
    EXPECT_FALSE(buyEnabled());
}

class UpgradeGuideTest : public UpgradeScreenTest {
protected:
    // Runs after the base constructor and so overrides the step it set; the first open() in this
    // fixture shows the guide.
    UpgradeGuideTest() { profile()->setSkillStep(0); }

    static VqGuideUi* guideOn(engine::Node* parent)
    {
        // Looks at direct children only and returns null when none is a guide, which the tests use
        // to tell that it is closed.
        for (engine::Node* child : parent->getChildren())
            if (auto* guide = dynamic_cast<VqGuideUi*>(child)) return guide;
        return nullptr;
    }
};

TEST_F(UpgradeGuideTest, TheGuideShowsOnceAndLeavesTheTutorialStepWhereItWas)
{
    for (int step : {-1, 0, 3}) {
        // The previous pass left the guide marked as seen, so it has to be reset for the guide to
        // appear again.
        profile()->setSkillStep(0);
        profile()->setStep(step);
        open();
        ASSERT_NE(guideOn(panel), nullptr) << "step " << step;
        EXPECT_TRUE(engine::Director::shared()->isPaused()) << "the guide freezes the game";
        EXPECT_TRUE(profile()->getSkillStep());

        const engine::Vec2 fifth = VqUplevelUi::focusPosition(5);
        // Aimed at item 5 on purpose: if the touch went through to the panel, the selection would
        // move away from item 1.
        tap(fifth.x, fifth.y + 11);   // over an item's button
        tick();
        EXPECT_EQ(guideOn(panel), nullptr) << "a touch anywhere closes it";
        EXPECT_FALSE(engine::Director::shared()->isPaused());
        EXPECT_EQ(profile()->getStep(), step);
        EXPECT_NE(saved().mSkillStep, 0) << "closing it saves the guide as seen";
        EXPECT_EQ(saved().mStep, step) << "and the step as it was";
        EXPECT_EQ(panel->getSelectedItem(), 1u) << "the closing touch does nothing else";

        panel->removeFromParent();
        open();
        EXPECT_EQ(guideOn(panel), nullptr) << "never a second time";
        panel->removeFromParent();
    }
}

TEST_F(UpgradeGuideTest, TheGuideIsRememberedThroughTheSaveFile)
{
    info().mGold = 5000;
    open();
    // This touch closes the guide. Without it the press below would be used up as the closing
    // touch and buy nothing.
    tap(100, 450);
    tick();
    press("onGoldUpLevel");
    EXPECT_NE(saved().mSkillStep, 0) << "the purchase saved the profile with the guide seen";
}

// Records whose show type does not match their item: the line follows the record, and a record
// with no value format leaves the line as it was.
class UpgradeShowTypeTest : public UpgradeScreenTest {
protected:
    // The prepared table directory becomes the fixture's resource root, which is first in the
    // search order, so its tables are found before the campaign's.
    UpgradeShowTypeTest() : UpgradeScreenTest(withTables("upgrade", {"skill", "sound"})) {}
};

TEST_F(UpgradeShowTypeTest, TheRecordsShowTypeChoosesTheFormat)
{
    // Item 7 at level 10 has the value 0.11, which a whole-number format cuts to 0, with no next
    // part. Item 1 shown as a percentage turns 3.5 into 350%, and item 3 shown in seconds gives
    // 5.0 and 10.0.
    info().mUpLevels[6] = 10;
    open();
    EXPECT_EQ(panel->getInfoLabel()->getString(), "甲 : 一号按百分比");
    EXPECT_EQ(valueLine(), "当前 ： 350%   下一等级 ： 500%");
    select(3);
    EXPECT_EQ(valueLine(), "当前 ： 5.0 秒   下一等级 ： 10.0 秒");
    select(7);
    EXPECT_EQ(valueLine(), "当前 ： 0 ");
    const std::string before = valueLine();
    select(2);
    EXPECT_EQ(panel->getInfoLabel()->getString(), "乙 : 没有数值");
    EXPECT_EQ(valueLine(), before);
    EXPECT_EQ(priceText(), "1100") << "the rest of the panel still follows the selection";
}

// Draws the panel on the offscreen canvas.
class UpgradeScreenshotTest : public UpgradeScreenTest {
protected:
    void capture(const std::string& name)
    {
        // One more frame first, so that changes from the last action are in place when the picture
        // is taken.
        tick();
        canvas.capture(name);
    }
    engine::Color4B at(engine::Vec2 p) const { return canvas.at(p.x, p.y); }
    static bool goldish(engine::Color4B c) { return c.r > 200 && c.g > 160 && c.b < 140; }

    OffscreenCanvas canvas;
};

TEST_F(UpgradeScreenshotTest, TheFocusFrameIsDrawnAroundTheSelectedCellOnly)
{
    info().mUpLevels[2] = 10;
    open();
    select(5);
    capture("upgrade_panel");
    // The frame's top edge runs above the cell's button, about 45 px over the cell centre.
    auto frameSeen = [&](unsigned item) {
        const engine::Vec2 centre = VqUplevelUi::focusPosition(item);
        // Ten rows of pixels are tried, from 39 to 48 above the centre, since the edge is thin and
        // its exact height is only roughly known. One gold pixel is enough.
        for (float dy = 39; dy <= 48; dy += 1)
            if (goldish(at({centre.x, centre.y + dy}))) return true;
        return false;
    };
    EXPECT_TRUE(frameSeen(5));
    // The cells above, left and right of item 5, where a misplaced or oversized frame would show
    // first.
    for (unsigned other : {2u, 4u, 6u}) EXPECT_FALSE(frameSeen(other)) << "item " << other;

    // Marks the guide as unseen and opens a fresh panel, so that the second picture has the guide
    // on it.
    profile()->setSkillStep(0);
    panel->removeFromParent();
    open();
    capture("upgrade_guide");
}

}   // namespace
