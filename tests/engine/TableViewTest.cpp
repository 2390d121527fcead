/*
 * Checks the scrolling table: which rows it shows, how it reuses cells, and how it tells taps from
 * drags. A recording data source and delegate supplies the cells and notes what the table asks for
 * and reports, while the fixture puts a 220 x 340 table into a running scene. Tests call
 * reloadData() to fill it, then scroll it by offset or feed it touches, and compare the visible
 * rows, their screen positions and the records. Later tests put buttons inside the cells, or let a
 * dialog pass touches on to the table, to check who gets a touch first.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/TableView.h"
#include "support/HeadlessFixture.h"

using namespace engine;

namespace {

// Rows of 220 x 110, like the weapon list; remembers every cell it ever built.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    Size cellSizeForTable(TableView*) override { return {220, 110}; }
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override
    {
        // A new cell is made only when the table has none to give back, so the size of built
        // counts how often reuse was not possible.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            built.insert(cell);
        }
        asked.push_back(idx);
        return cell;
    }
    void tableCellTouched(TableView* table, TableViewCell* cell) override
    {
        // The index is read before the callback runs, since the callback may reload the table and
        // the cell may then stand for another row.
        touched.push_back(cell->getIdx());
        if (onTouched) onTouched(table);
    }

    unsigned count = 10;
    // Plain pointers, kept for comparing identity; the set does not keep the cells alive.
    std::set<TableViewCell*> built;
    std::vector<unsigned> asked;
    std::vector<unsigned> touched;
    std::function<void(TableView*)> onTouched;
};

// A 220 x 340 list at (10, 20): its viewport spans y 20 to 360 on screen.
class TableViewTest : public HeadlessFixture {
protected:
    TableViewTest()
    {
        scene = Scene::create();
        runScene(scene);
        // The table holds on to this address, so rows is a member of the fixture and lives through
        // the whole test.
        table = TableView::create(&rows, {220, 340});
        table->setDelegate(&rows);
        table->setPosition(10, 20);
        scene->addChild(table);
    }

    // Screen rows [bottom, top] of the cell showing `idx`, or nothing.
    std::pair<float, float> rowOnScreen(unsigned idx) const
    {
        TableViewCell* cell = table->cellAtIndex(idx);
        // The -1 is also what the empty-list case expects for row 0.
        if (!cell) return {-1, -1};
        const float bottom = cell->convertToWorldSpace({0, 0}).y;
        return {bottom, bottom + 110};
    }

    std::vector<unsigned> shownRows() const
    {
        std::vector<unsigned> shown;
        // Children come in whatever order the cells were attached, which reuse shuffles, hence the
        // sort. The cast skips children that are not cells.
        for (Node* child : table->getContainer()->getChildren()) {
            if (auto* cell = dynamic_cast<TableViewCell*>(child)) shown.push_back(cell->getIdx());
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    Rows rows;
    Scene* scene = nullptr;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, FillsFromTheTopAndShowsOnlyTheRowsInView)
{
    struct Case {
        const char* name;
        unsigned count;
        TableView::VerticalFillOrder order;
        std::vector<unsigned> shown;
        float rowZeroBottom;
    };
    // Top down, row 0 ends at the viewport's top: 360 - 110 = 250. That holds for two rows as
    // well, which leave the gap of 340 - 220 = 120 below them. Four rows show in a long list
    // because three fill only 330 of the 340 px, and the fourth peeks in by 10. Bottom up, row 0
    // starts at 20 and row 3 at 350.
    const std::vector<Case> cases = {
        {"long list, top down", 10, TableView::VerticalFillOrder::TopDown, {0, 1, 2, 3}, 250},
        {"short list, top down", 2, TableView::VerticalFillOrder::TopDown, {0, 1}, 250},
        {"long list, bottom up", 10, TableView::VerticalFillOrder::BottomUp, {0, 1, 2, 3}, 20},
        {"empty list", 0, TableView::VerticalFillOrder::TopDown, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rows.count = c.count;
        table->setVerticalFillOrder(c.order);
        table->reloadData();
        EXPECT_EQ(shownRows(), c.shown);
        EXPECT_EQ(rowOnScreen(0).first, c.rowZeroBottom);
        // With fewer than two rows there is no cell for row 1, and rowOnScreen would answer -1.
        if (c.count > 1) {
            const float step = c.order == TableView::VerticalFillOrder::TopDown ? -110 : 110;
            EXPECT_EQ(rowOnScreen(1).first, c.rowZeroBottom + step) << "row 1 follows row 0";
        }
    }
}

TEST_F(TableViewTest, CellsScrolledOutAreHandedBackForNewRows)
{
    table->reloadData();
    ASSERT_EQ(rows.built.size(), 4u);
    TableViewCell* rowZero = table->cellAtIndex(0);
    TableViewCell* rowOne = table->cellAtIndex(1);

    // Two rows further down: rows 0 and 1 leave, rows 4 and 5 come in.
    table->setContentOffset(table->getContentOffset() + Vec2(0, 220));
    // Row 4 had its bottom at 250 - 440 = -190, so 220 px up it is at 30. Row 5 then spans -80 to
    // 30 and shows just its top 10 px.
    EXPECT_EQ(shownRows(), (std::vector<unsigned>{2, 3, 4, 5}));
    // Holds only if the table takes back the leaving cells before it asks for the new rows. The
    // other way round, the queue would be empty at that moment and two more cells would be built.
    EXPECT_EQ(rows.built.size(), 4u) << "no new cell was built";
    // Compared as sets, because which of the two freed cells serves row 4 and which row 5 does not
    // matter.
    const std::set<TableViewCell*> incoming = {table->cellAtIndex(4), table->cellAtIndex(5)};
    EXPECT_EQ(incoming, (std::set<TableViewCell*>{rowZero, rowOne}));
    EXPECT_EQ(rowOnScreen(2).second, 360) << "row 2 is now the top row";

    // Back to the top: the same four cells again.
    table->setContentOffset(table->minContainerOffset());
    EXPECT_EQ(shownRows(), (std::vector<unsigned>{0, 1, 2, 3}));
    EXPECT_EQ(rows.built.size(), 4u);
    for (unsigned idx = 0; idx < 4; ++idx) EXPECT_EQ(rows.built.count(table->cellAtIndex(idx)), 1u);
}

TEST_F(TableViewTest, ReloadAsksAgainAndKeepsCellsForReuse)
{
    table->reloadData();
    // Forgets the first fill, so that asked holds just the requests of the next reload.
    rows.asked.clear();
    rows.count = 1;
    table->reloadData();
    EXPECT_EQ(rows.asked, std::vector<unsigned>{0});
    EXPECT_EQ(shownRows(), std::vector<unsigned>{0});
    // Row 1 no longer exists, so its old cell must not be found under that index, though the table
    // keeps it for reuse.
    EXPECT_EQ(table->cellAtIndex(1), nullptr);

    rows.count = 6;
    table->reloadData();
    EXPECT_EQ(shownRows(), (std::vector<unsigned>{0, 1, 2, 3}));
    // Going from one row back to four takes the three idle cells from the queue, so the total is
    // still four.
    EXPECT_EQ(rows.built.size(), 4u);
    EXPECT_EQ(table->getContentOffset(), table->minContainerOffset()) << "a reload shows row 0";
}

TEST_F(TableViewTest, ATapTouchesTheCellUnderTheFingerADragDoesNot)
{
    table->reloadData();
    struct Case {
        const char* name;
        // The finger's start and end on screen. The trembling tap moves by (3, 4), which is 5 px
        // in all, and still counts. The tap outside is at x 300, while the list ends at 10 + 220 =
        // 230.
        Vec2 down, up;
        std::vector<unsigned> touched;
    };
    // At rest row 1 spans y 140 to 250 on screen.
    const std::vector<Case> cases = {
        {"tap on row 1", {100, 200}, {100, 200}, {1}},        {"tap on row 0, finger trembling", {100, 300}, {103, 304}, {0}},
        {"drag of 30 px", {100, 200}, {100, 230}, {}},        {"sideways swipe over the list", {60, 200}, {150, 200}, {}},
        {"tap outside the list", {300, 200}, {300, 200}, {}},
    };
    for (const Case& c : cases) {
        rows.touched.clear();
        // Needed because the drag case leaves the list scrolled, and the next case relies on the
        // rows being at rest.
        table->setContentOffset(table->minContainerOffset());
        touchDown(c.down.x, c.down.y);
        // Goes by way of the midpoint, so the list sees the movement in two parts, as from a real
        // finger.
        touchMove((c.down.x + c.up.x) / 2, (c.down.y + c.up.y) / 2);
        touchMove(c.up.x, c.up.y);
        touchUp(c.up.x, c.up.y);
        EXPECT_EQ(rows.touched, c.touched) << c.name;
    }
}

TEST_F(TableViewTest, CatchingAGlidingListIsNotATap)
{
    table->reloadData();
    touchDown(100, 40);
    tick();
    // Four moves of 30 px, from 40 up to 160, each followed by a tick, so that time passes between
    // them and the list is still moving when the finger lifts.
    for (float y = 70; y <= 160; y += 30) {
        touchMove(100, y);
        tick();
    }
    touchUp(100, 160);
    tick();
    // Without a glide the tap below would be an ordinary one and the test would check nothing, so
    // it stops here.
    ASSERT_TRUE(table->isGliding());
    // This touch lands on a moving list: it brings the list to rest and must not select the row
    // that happens to be under it.
    tap(100, 200);
    EXPECT_TRUE(rows.touched.empty());
    EXPECT_FALSE(table->isGliding());
    tap(100, 200);
    EXPECT_EQ(rows.touched.size(), 1u) << "once the list rests, taps select again";
}

TEST_F(TableViewTest, DelegateMayReloadFromATap)
{
    // The weapon list's way to move its selection: remember the offset, reload, put it back.
    rows.onTouched = [](TableView* list) {
        // Read before the reload, because reloading scrolls back to row 0 and would lose it.
        const Vec2 offset = list->getContentOffset();
        list->reloadData();
        list->setContentOffset(offset);
    };
    table->reloadData();
    table->setContentOffset(table->getContentOffset() + Vec2(0, 330));   // rows 3 to 6
    const Vec2 scrolled = table->getContentOffset();
    // At 330 px down, row 3 is the top row and spans y 250 to 360, so y 300 hits it. The reload
    // then runs while the table is still inside its own touch handling.
    tap(100, 300);
    EXPECT_EQ(rows.touched, std::vector<unsigned>{3});
    EXPECT_EQ(table->getContentOffset(), scrolled);
    EXPECT_EQ(shownRows(), (std::vector<unsigned>{3, 4, 5, 6}));
    tick();
    // A second tap shows that the reload left no half-finished touch behind: the same row answers
    // again.
    tap(100, 300);
    EXPECT_EQ(rows.touched, (std::vector<unsigned>{3, 3}));
}

TEST_F(TableViewTest, DraggingScrollsRowsIntoViewAndStopsAtTheEnds)
{
    table->reloadData();
    touchDown(100, 100);
    touchMove(100, 110);
    touchMove(100, 240);   // 130 px up: row 0 leaves at the top, row 4 comes in at the bottom
    touchUp(100, 240);
    tick(20);
    EXPECT_EQ(shownRows(), (std::vector<unsigned>{1, 2, 3, 4}));
    // The finger travels 140 px, but the rows move 130: the first 10 px start the drag and do not
    // scroll. Row 1 therefore goes from 140 to 270. The ticks before this check would reveal any
    // glide left over from the drag.
    EXPECT_EQ(rowOnScreen(1).first, 270);

    // Pulled down past row 0, it springs back so that row 0 is at the top again.
    touchDown(100, 100);
    touchMove(100, 90);
    // A pull of 190 px after the first 10, while the list was scrolled by only 130, so it runs 60
    // px past its end and has to come back.
    touchMove(100, -100);
    touchUp(100, -100);
    tick(20);
    EXPECT_EQ(rowOnScreen(0).second, 360);
}

// Cells with one button each, like the weapon list's equip buttons; pressing one reloads the list.
class ButtonRows : public Ref, public Rows {
public:
    // The parameter hides the member of the same name; the index goes unused because the cells
    // look alike.
    TableViewCell* tableCellAtIndex(TableView* table, unsigned) override
    {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            built.insert(cell);
            Sprite* picture = Sprite::create();
            // Centred on (155, 56), the 60 x 40 picture covers x 125 to 185 of the cell. That is
            // 135 to 195 on screen, so a tap at x 165 hits the button and one at x 60 misses it.
            picture->setTextureRect(Rect(0, 0, 60, 40));
            auto* button = MenuItemSprite::create(picture, nullptr, nullptr, this, &ButtonRows::onButton);
            button->setPosition(155, 56);
            button->setTag(1);
            Menu* menu = Menu::create({button});
            menu->setPosition(0, 0);
            // Done for new cells only: a reused cell comes back with its menu, and adding one each
            // time would stack buttons on top of each other.
            cell->addChild(menu, 0, 1);
        }
        return cell;
    }
    void onButton(Ref* sender)
    {
        // The way up is button, menu, cell. The casts are not checked, so the nesting built in
        // tableCellAtIndex has to stay as it is.
        auto* cell = static_cast<TableViewCell*>(static_cast<Node*>(sender)->getParent()->getParent());
        // Taken before the reload below, which may give this cell to another row.
        pressed.push_back(cell->getIdx());
        const Vec2 offset = table->getContentOffset();
        table->reloadData();
        table->setContentOffset(offset);
    }
    // Must be set before the first press: onButton receives only the sender and reaches the list
    // through this pointer.
    TableView* table = nullptr;
    std::vector<unsigned> pressed;
};

TEST_F(TableViewTest, ButtonsInsideCellsAnswerBeforeTheList)
{
    ButtonRows buttons;
    buttons.table = table;
    table->setDataSource(&buttons);
    // The table now reports to buttons, so its touched record is the one to look at, not that of
    // rows.
    table->setDelegate(&buttons);
    table->reloadData();

    // Row 1 spans y 140 to 250 on screen; its button is centred at (10 + 155, 140 + 56).
    tap(165, 196);
    EXPECT_EQ(buttons.pressed, std::vector<unsigned>{1});
    EXPECT_TRUE(buttons.touched.empty()) << "the button swallowed the touch";

    tap(60, 196);   // beside the button: a tap on the row
    EXPECT_EQ(buttons.touched, std::vector<unsigned>{1});

    // Scrolled by one row, the same place holds row 2's button, in a reused cell.
    table->setContentOffset(table->getContentOffset() + Vec2(0, 110));
    tick();
    tap(165, 196);
    EXPECT_EQ(buttons.pressed, (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(buttons.built.size(), 4u) << "four rows in view, four cells ever built";
}

// A modal dialog above its own list and close button in touch priority: it claims every touch
// and hands each one to whichever of the two took it, as the help dialog does.
class ForwardingDialog : public Layer {
public:
    static ForwardingDialog* create()
    {
        auto* dialog = new ForwardingDialog();
        dialog->init();
        dialog->setTouchPriority(-130);
        dialog->setTouchEnabled(true);
        // The caller gets a pointer it does not own; adding the dialog to the scene is what keeps
        // it.
        return autoreleased(dialog);
    }
    bool touchBegan(Touch* touch) override
    {
        // The menu is asked first, and the list only if the menu declines, so at most one of the
        // flags is set. Both pointers must have been set before the first touch arrives.
        menuTouched = menu->touchBegan(touch);
        listTouched = !menuTouched && list->touchBegan(touch);
        // Claims the touch even when neither wanted it, which is what makes the dialog modal.
        return true;
    }
    void touchMoved(Touch* touch) override
    {
        if (menuTouched) menu->touchMoved(touch);
        if (listTouched) list->touchMoved(touch);
    }
    void touchEnded(Touch* touch) override
    {
        if (menuTouched) menu->touchEnded(touch);
        if (listTouched) list->touchEnded(touch);
        // Cleared after the touch, so that the next one starts without an owner.
        menuTouched = listTouched = false;
    }
    void onClose(Ref*) { ++closes; }

    Menu* menu = nullptr;
    TableView* list = nullptr;
    bool menuTouched = false, listTouched = false;
    int closes = 0;
};

TEST_F(TableViewTest, ForwardedTouchesWorkLikeDispatchedOnes)
{
    ForwardingDialog* dialog = ForwardingDialog::create();
    // The table has to leave the scene before the dialog can be its parent. It keeps its position,
    // and the dialog is not moved, so the screen coordinates used elsewhere still fit.
    table->removeFromParent();
    dialog->list = table;
    dialog->addChild(table);
    Sprite* picture = Sprite::create();
    picture->setTextureRect(Rect(0, 0, 40, 40));
    auto* close = MenuItemSprite::create(picture, nullptr, nullptr, dialog, &ForwardingDialog::onClose);
    close->setPosition(650, 400);
    dialog->menu = Menu::create({close});
    dialog->menu->setPosition(0, 0);
    dialog->addChild(dialog->menu);
    scene->addChild(dialog);
    table->reloadData();

    tap(100, 200);
    EXPECT_EQ(rows.touched, std::vector<unsigned>{1});

    touchDown(100, 100);
    touchMove(100, 110);
    touchMove(100, 210);
    touchUp(100, 210);
    // As with dispatched touches, the first 10 px only start the drag: of the 110 px travelled,
    // 100 arrive as scrolling.
    EXPECT_EQ(table->getContentOffset(), table->minContainerOffset() + Vec2(0, 100));

    // Sliding off the close button before release does not close.
    touchDown(650, 400);
    // The 40 x 40 button reaches from (630, 380) to (670, 420), so this point is well outside it.
    // The menu still owns the touch and decides at the release.
    touchMove(700, 300);
    touchUp(700, 300);
    EXPECT_EQ(dialog->closes, 0);
    tap(650, 400);
    EXPECT_EQ(dialog->closes, 1);
}

}   // namespace
