/*
 * Opens the shop over a screen that counts its presses and checks its rows, buy buttons, closing,
 * scroll hints and picture placement. The fixture points the file search at the chosen tables
 * first and the campaign resources second, and open() then shows the dialog and empties the audio
 * record. Tests go from the shop's row items to the table cells that display them, and press
 * buttons through the centre of their boxes. A derived fixture swaps the five-record table for the
 * campaign's, and another adds a canvas to check the drawn layout.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/VqDBManager.h"
#include "pregame/VqShopInfoCell.h"
#include "pregame/VqShopUi.h"
#include "data/VqResourcePaths.h"
#include "ui/VqShortTip.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "support/GameFixture.h"
#include "support/OffscreenCanvas.h"

namespace {

// The shop opened over a screen whose whole surface is one button, as the home screen would open
// it. By default the shop table is the fixture's five records (tables from tests/fixtures/shop,
// layouts and pictures from the built campaign).
class ShopScreenTest : public GameFixture {
protected:
    // The resources are a parameter so that a derived fixture can run the same setup on other
    // tables. The argument is evaluated before GameFixture is constructed, so the tables are
    // chosen before anything is loaded.
    explicit ShopScreenTest(std::string resources = withTables("shop", {"shop", "sound"})) : GameFixture(std::move(resources))
    {
        // The test's own directory comes before the campaign's, so a file present in both is taken
        // from the test's tables, while layouts and pictures are found in the second.
        engine::FileUtils::shared().setSearchPaths({resourceDirectory(), OUTPOST_RESOURCES});
        home = runScreenUnderDialogs();
    }

    // Call this first in each test: shop is null until then. The audio record is cleared last, so
    // a later count such as one close sound covers only what the test itself did.
    void open()
    {
        shop = VqShopUi::getInstance();
        ASSERT_NE(shop.get(), nullptr);
        shop->showDialog(home);
        tick();
        expectCleanLayoutRead();
        recordedAudio().clear();
    }

    // The result is null when the table has no cell for the row or the cell is of another type, so
    // callers check it before use.
    VqShopInfoCell* cell(unsigned row) const { return dynamic_cast<VqShopInfoCell*>(shop->getTableView()->cellAtIndex(row)); }
    void pressNode(engine::Node* node)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the calling
        // test goes on after a null node.
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->worldBoundingBox();
        tap(box.midX(), box.midY());
        tick();
    }

    engine::Layer* home = nullptr;
    engine::Ptr<VqShopUi> shop;
};

unsigned idOf(VqLocalShopInfo* goods)
{
    // A missing entry counts as id 0, which lets the half-filled last row be compared with a plain
    // number: 15005 beside 0.
    return goods ? static_cast<unsigned>(goods->getLocalInfo()->mId) : 0;
}

TEST_F(ShopScreenTest, FiveEntriesMakeThreeRowsTheLastWithOneEntry)
{
    open();
    const std::vector<engine::Ptr<VqShopItem>>& rows = shop->getRows();
    ASSERT_EQ(rows.size(), 3u);
    const unsigned expected[3][2] = {{15001, 15002}, {15003, 15004}, {15005, 0}};
    for (unsigned r = 0; r < 3; ++r) {
        EXPECT_EQ(idOf(rows[r]->getOneGoods()), expected[r][0]) << "row " << r;
        EXPECT_EQ(idOf(rows[r]->getTwoGoods()), expected[r][1]) << "row " << r;
        // Five entries fill rows 0 and 1 and leave one for row 2, so only row 2 is marked as
        // having a single entry.
        EXPECT_EQ(rows[r]->getIsOne(), r == 2) << "row " << r;
    }

    ASSERT_EQ(shop->getTableView()->numberOfCells(), 3u);
    for (unsigned r = 0; r < 3; ++r) {
        VqShopInfoCell* shown = cell(r);
        ASSERT_NE(shown, nullptr) << "row " << r << " is in view";
        EXPECT_EQ(shown->getContentSize(), engine::Size(800, 120));
        ASSERT_NE(shown->getFirstSprite(), nullptr) << "row " << r;
        EXPECT_EQ(shown->getFirstSprite()->getParent(), shown);
        // The second picture is missing only in the last row, although its buy button is still
        // visible there. That button can be pressed, which the next test does.
        EXPECT_EQ(shown->getSecondSprite() != nullptr, r != 2) << "row " << r;
        EXPECT_TRUE(shown->getFirstBuyButton()->isVisible());
        EXPECT_TRUE(shown->getSecondBuyButton()->isVisible()) << "every row shows both buy buttons";
    }
    // The y axis points upwards, so the row nearer the top has the larger y.
    EXPECT_GT(cell(0)->worldBoundingBox().minY(), cell(2)->worldBoundingBox().minY()) << "the first row is at the top";
}

TEST_F(ShopScreenTest, BuyButtonsSayBuyingIsNotOnOfferAndChangeNothing)
{
    struct Case {
        unsigned row;
        bool second;
        const char* line;
    };
    // The last case presses the second button of row 2, where there is no second entry; it must
    // answer with the same line and tip as a button with goods.
    const std::vector<Case> cases = {{0, false, ".AAAA..."}, {1, true, ".BBBB.."}, {2, true, ".BBBB.."}};
    VqPlayerInfo* player = VqDBManager::sharedDBManager()->getPlayerInfo();
    const int gold = player->getGoldNum(), diamonds = player->getDiamondNum();
    open();
    for (const Case& c : cases) {
        // Emptying the log before each press is what makes the count of exactly one line below
        // meaningful.
        clearLog();
        VqShopInfoCell* shown = cell(c.row);
        ASSERT_NE(shown, nullptr);
        pressNode(c.second ? shown->getSecondBuyButton() : shown->getFirstBuyButton());
        EXPECT_TRUE(logged(c.line)) << "row " << c.row;
        EXPECT_EQ(logLines().size(), 1u) << "row " << c.row << ": nothing but the one line";
        EXPECT_EQ(shortTip(), VqResourcePaths::kNotForSaleTip) << "row " << c.row;
    }
    EXPECT_EQ(player->getGoldNum(), gold);
    EXPECT_EQ(player->getDiamondNum(), diamonds);
    EXPECT_FALSE(std::filesystem::exists(writableDirectory() + "user.sys")) << "nothing to save";
    EXPECT_EQ(shop->getParent(), home) << "the shop stays open";
    EXPECT_EQ(underneath.presses, 0);
}

TEST_F(ShopScreenTest, ShopIsModalUntilItsCloseButtonIsPressed)
{
    open();
    // The screen beneath is one large button, so this tap would count as a press if the shop let
    // it through. The same point is tapped again after closing, and then it does count.
    tap(120, 200);
    tick();
    EXPECT_EQ(underneath.presses, 0) << "the screen beneath gets no touch while the shop is open";

    ASSERT_NE(shop->getCloseMenu(), nullptr);
    ASSERT_FALSE(shop->getCloseMenu()->getChildren().empty());
    // The close button is the first child of its menu; the menu itself is not what gets pressed.
    pressNode(shop->getCloseMenu()->getChildren().front());
    EXPECT_EQ(shop->getParent(), nullptr);
    EXPECT_EQ(timesPlayed("80003.wav"), 1);

    tap(120, 200);
    tick();
    EXPECT_EQ(underneath.presses, 1) << "closed, the screen beneath answers again";
}

TEST_F(ShopScreenTest, ScrollHintsStepAwayFromTheirPlaceAndBack)
{
    open();
    engine::Sprite* up = shop->getUpHint();
    engine::Sprite* down = shop->getDownHint();
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    const engine::Vec2 upStart = up->getPosition(), downStart = down->getPosition();
    // Half-second steps: start, 30 px, 60 px, then start again.
    const float offsets[] = {30, 60, 0, 30};
    // Each pass runs 30 frames and compares with the starting position, not with the previous
    // step. The values 30, 60, 0, 30 therefore show that the hint returns exactly to its place and
    // does not drift. The two hints move in opposite directions, and the upper one keeps its x.
    for (float offset : offsets) {
        tick(30);
        EXPECT_NEAR(up->getPositionY(), upStart.y + offset, 0.01f);
        EXPECT_NEAR(down->getPositionY(), downStart.y - offset, 0.01f);
        EXPECT_EQ(up->getPositionX(), upStart.x);
    }
}

TEST_F(ShopScreenTest, ReloadingKeepsEachPictureInExactlyOneCell)
{
    open();
    // The row items keep their sprites while the cells are filled again, so a sprite has to move
    // to the cell now showing its row. Two reloads in a row would reveal a picture left in an old
    // cell or added twice.
    shop->getTableView()->reloadData();
    shop->getTableView()->reloadData();
    const std::vector<engine::Ptr<VqShopItem>>& rows = shop->getRows();
    for (unsigned r = 0; r < rows.size(); ++r) {
        VqShopInfoCell* shown = cell(r);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(rows[r]->getOneSprite()->getParent(), shown) << "row " << r;
        int pictures = 0;
        // The comparison adds 1 for each direct child that is a sprite and 0 for the others. The
        // expected total is two in a full row and one in the last.
        for (engine::Node* child : shown->getChildren()) pictures += dynamic_cast<engine::Sprite*>(child) != nullptr;
        EXPECT_EQ(pictures, r == 2 ? 1 : 2) << "row " << r;
    }
}

// The campaign's shop: six entries, three full rows.
class ShopCampaignTest : public ShopScreenTest {
protected:
    ShopCampaignTest() : ShopScreenTest(OUTPOST_RESOURCES) {}
};

TEST_F(ShopCampaignTest, AnEvenTableFillsEveryRow)
{
    open();
    const auto& entries = VqDBManager::sharedDBManager()->getLocalShopArray();
    // Rows are entries divided by two, rounded up: six entries give (6 + 1) / 2 = 3, and five
    // would also give 3.
    ASSERT_EQ(shop->getRows().size(), (entries.size() + 1) / 2);
    for (const engine::Ptr<VqShopItem>& row : shop->getRows()) EXPECT_EQ(row->getIsOne(), row->getTwoGoods() == nullptr);
}

// Draws the shop on the offscreen canvas.
class ShopScreenshotTest : public ShopCampaignTest {
protected:
    OffscreenCanvas canvas;
};

TEST_F(ShopScreenshotTest, GoodsAndTheirButtonsDoNotCoverEachOther)
{
    open();
    tick();
    canvas.capture("shop");
    for (unsigned r = 0; r < shop->getRows().size(); ++r) {
        VqShopInfoCell* shown = cell(r);
        ASSERT_NE(shown, nullptr);
        const engine::Rect first = shown->getFirstSprite()->worldBoundingBox();
        // The second sprite is used without a null check, which holds only because the campaign's
        // table fills every row. With the five-record table the last row has none.
        const engine::Rect second = shown->getSecondSprite()->worldBoundingBox();
        EXPECT_FALSE(first.intersectsRect(shown->getFirstBuyButton()->worldBoundingBox())) << "row " << r;
        EXPECT_FALSE(second.intersectsRect(shown->getSecondBuyButton()->worldBoundingBox())) << "row " << r;
        EXPECT_FALSE(first.intersectsRect(second)) << "row " << r;
        // Each picture must also lie wholly inside the 800 by 480 screen, edges included.
        for (const engine::Rect& box : {first, second})
            EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= 800 && box.minY() >= 0 && box.maxY() <= 480) << "row " << r;
    }
}

}   // namespace
