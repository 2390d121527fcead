/*
 * Drives the help and about dialogs over a running screen, partly with simulated touches and
 * partly by setting the list's scroll offset directly. Each dialog is attached to home and given a
 * tick before it is examined. The tests hold it in a Ptr, so that it can still be asked for its
 * parent after closing has detached it. A dialog counts as closed when its parent is null, and the
 * press counter of the screen underneath shows whether touches were blocked or let through.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu/VqAboutUi.h"
#include "menu/VqHelpInfoCell.h"
#include "menu/VqHelpUi.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "support/GameFixture.h"

namespace {

class DialogHelpAboutTest : public GameFixture {
protected:
    // The screen has to be running before any dialog opens, because showDialog attaches the dialog
    // to it.
    DialogHelpAboutTest() { home = runScreenUnderDialogs(); }

    static engine::Vec2 centre(engine::Node* node)
    {
        const engine::Rect box = node->worldBoundingBox();
        return {box.midX(), box.midY()};
    }
    static int clicks() { return timesPlayed("80003.ogg"); }

    VqHelpUi* openHelp()
    {
        VqHelpUi* help = VqHelpUi::getInstance();
        help->showDialog(home);
        tick();
        return help;
    }

    // The pages the list shows now, top to bottom, checking each row shows its own item's picture.
    static std::vector<unsigned> pagesInView(VqHelpUi* help)
    {
        std::vector<unsigned> pages;
        engine::TableView* table = help->getTableView();
        for (unsigned row = 0; row < VqHelpUi::kPages; ++row) {
            // A row without a cell at the moment gives null here and is skipped, so the result
            // holds only rows that have one.
            auto* cell = dynamic_cast<VqHelpInfoCell*>(table->cellAtIndex(row));
            if (!cell) continue;
            EXPECT_EQ(cell->getItem(), help->getItem(row));
            // Cells are reused for other rows. Checking the picture's parent proves that it moved
            // into the cell now serving this row.
            EXPECT_EQ(help->getItem(row)->getSprite()->getParent(), cell) << "row " << row << " holds its page";
            pages.push_back(cell->getItem()->getPage());
        }
        return pages;
    }

    engine::Layer* home = nullptr;
};

TEST_F(DialogHelpAboutTest, ScrollingTheHelpListShowsThePagesInOrderEachBuiltOnce)
{
    engine::Ptr<VqHelpUi> help = openHelp();
    engine::TableView* table = help->getTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(pagesInView(help), std::vector<unsigned>{0}) << "the first page fills the view at first";
    std::map<unsigned, engine::Sprite*> pictures;
    // The addresses are noted before any scrolling, so that a picture built again later would show
    // up as a different pointer.
    for (unsigned page = 0; page < VqHelpUi::kPages; ++page) pictures[page] = help->getItem(page)->getSprite();

    const engine::Vec2 top = table->minContainerOffset(), bottom = table->maxContainerOffset();
    // The offset grows while scrolling down, so the top of the list has the smaller value. The
    // sweeps below rely on this to tell their direction.
    ASSERT_LT(top.y, bottom.y);
    // The page at the leading edge of the view at each step of the way.
    auto sweep = [&](float from, float to) {
        std::vector<unsigned> seen;
        const int steps = 40;
        for (int i = 0; i <= steps; ++i) {
            // Both ends are included, which makes 41 positions; step 10, for example, lies a
            // quarter of the way along.
            table->setContentOffset({0, from + (to - from) * i / steps});
            const std::vector<unsigned> pages = pagesInView(help);
            if (pages.empty()) continue;
            // Going down reads the topmost page in view and going up the lowest, so a new page
            // counts once the one before it is gone. On the way down {0, 1} still reads as 0, and
            // {1} reads as 1.
            const unsigned leading = to > from ? pages.front() : pages.back();
            if (seen.empty() || seen.back() != leading) seen.push_back(leading);
        }
        return seen;
    };
    EXPECT_EQ(sweep(top.y, bottom.y), (std::vector<unsigned>{0, 1, 2})) << "down to the end of the list";
    EXPECT_EQ(sweep(bottom.y, top.y), (std::vector<unsigned>{2, 1, 0})) << "and back";
    EXPECT_EQ(pagesInView(help), std::vector<unsigned>{0}) << "back at the top";

    // Reloading hands the recycled cells out again: each row still shows its own, same picture.
    table->setContentOffset({0, top.y + 150});
    table->setContentOffset({0, bottom.y});
    table->setContentOffset({0, top.y + 150});
    table->reloadData();
    // Set again after the reload, so the pages expected next do not depend on where reloadData
    // leaves the list.
    table->setContentOffset({0, top.y + 150});
    EXPECT_EQ(pagesInView(help), (std::vector<unsigned>{0, 1}));
    for (unsigned page = 0; page < VqHelpUi::kPages; ++page)
        EXPECT_EQ(help->getItem(page)->getSprite(), pictures[page]) << "page " << page << " is never built again";
}

TEST_F(DialogHelpAboutTest, AFingerScrollsTheHelpListThroughTheDialog)
{
    engine::Ptr<VqHelpUi> help = openHelp();
    const float start = help->getTableView()->getContentOffset().y;
    touchDown(400, 150);
    // Thirteen moves carry the finger from 150 up to 400, a travel of 250, of which the list must
    // follow more than 100.
    for (int y = 160; y <= 400; y += 20) touchMove(400, float(y));
    touchUp(400, 400);
    for (int i = 0; i < 30; ++i) tick();
    EXPECT_GT(help->getTableView()->getContentOffset().y, start + 100) << "the list followed the finger up";
    EXPECT_EQ(help->getParent(), home);
    EXPECT_EQ(underneath.presses, 0);
}

TEST_F(DialogHelpAboutTest, TheHelpDialogClosesOnlyOnARelease)
{
    engine::Ptr<VqHelpUi> help = openHelp();
    engine::MenuItem* close = findButton(help, "onReturnEvent");
    ASSERT_NE(close, nullptr);
    const engine::Vec2 at = centre(close);
    EXPECT_NEAR(at.x, 650, 0.5f);
    EXPECT_NEAR(at.y, 400, 0.5f);

    // Pressing on the button and letting go 100 away on both axes must not count as a click.
    touchDown(at.x, at.y);
    touchMove(at.x - 100, at.y - 100);
    touchUp(at.x - 100, at.y - 100);
    tick();
    EXPECT_EQ(help->getParent(), home) << "sliding off the button keeps the dialog";
    // One point is the middle of the screen and the other is near a corner. Neither tap may close
    // the dialog or reach the screen below.
    for (const engine::Vec2 point : {engine::Vec2{400, 240}, engine::Vec2{20, 20}}) {
        tap(point.x, point.y);
        tick();
    }
    EXPECT_EQ(underneath.presses, 0);

    tap(at.x, at.y);
    tick();
    EXPECT_EQ(help->getParent(), nullptr);
    // A total of one also shows that the abandoned press and the two taps elsewhere made no click
    // sound.
    EXPECT_EQ(clicks(), 1);
    // The same point was blocked while the dialog was open, so a press arriving now proves that
    // the block went with it.
    tap(400, 240);
    EXPECT_EQ(underneath.presses, 1);
}

TEST_F(DialogHelpAboutTest, TheAboutPictureIsCentredWithItsCloseButtonAtTheCorner)
{
    engine::Ptr<VqAbout> about = VqAbout::getInstance();
    engine::Sprite* picture = engine::Sprite::create("res/ui/about.png");
    ASSERT_NE(picture, nullptr);
    picture->setPosition(400, 240);   // as the home screen hands it over
    about->setShow(picture);
    // Picture and dialog both carry the position 400, 240. The centre must come out at that point
    // once, not with the two offsets added together.
    about->setPosition(400, 240);
    about->showDialog(home);
    tick();

    const engine::Vec2 middle = centre(picture);
    EXPECT_NEAR(middle.x, 400, 0.5f);
    EXPECT_NEAR(middle.y, 240, 0.5f);
    engine::MenuItem* close = findButton(about, "onCloseEvent");
    ASSERT_NE(close, nullptr);
    const engine::Vec2 at = centre(close);
    EXPECT_NEAR(at.x, 639, 0.5f);
    EXPECT_NEAR(at.y, 390, 0.5f);

    // Short slides in the middle and near two opposite corners. The single click counted at the
    // end shows that none of them set off the close button.
    for (const engine::Vec2 point : {middle, engine::Vec2{20, 20}, engine::Vec2{780, 460}}) {
        touchDown(point.x, point.y);
        touchMove(point.x + 30, point.y);
        touchUp(point.x + 30, point.y);
        tick();
    }
    EXPECT_EQ(underneath.presses, 0) << "nothing under the about dialog reacts";
    tap(at.x, at.y);
    tick();
    EXPECT_EQ(about->getParent(), nullptr);
    EXPECT_EQ(clicks(), 1);
}

}   // namespace
