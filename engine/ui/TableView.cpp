/*
 * Shows a long list of rows with only as many cells as the viewport needs. reloadData() asks the
 * data source for the row count and sizes, turns them into running offsets and moves the container
 * to row 0; that move, like every later scroll, arrives in onScrolled() and lays out the cells.
 * Each layout finds the overlapping rows by binary search, queues cells that left and asks the
 * data source for rows without a cell. Touches go through the base class first, and the table adds
 * highlighting and taps on top.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize)
{
    auto* table = new TableView();
    if (!table->initWithViewSize(viewSize)) {
        delete table;
        return nullptr;
    }
    // Only stores the pointer; the table has no rows until reloadData() is called.
    table->setDataSource(dataSource);
    return autoreleased(table);
}

bool TableView::initWithViewSize(Size viewSize)
{
    if (!ScrollView::initWithViewSize(viewSize, nullptr)) return false;
    setDirection(Direction::Vertical);
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    m_tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order)
{
    if (m_fillOrder == order) return;
    m_fillOrder = order;
    // With no cells shown, the new order simply waits for the next reload. Otherwise the reload
    // also scrolls back to row 0.
    if (!m_cellsUsed.empty()) reloadData();
}

void TableView::reloadData()
{
    stopOffsetAnimation();
    // The pressed cell is forgotten without an unhighlight call, and lifting the finger afterwards
    // reports no tap.
    m_touchedCell = nullptr;
    std::vector<Ptr<TableViewCell>> shown;
    // Emptying the list of shown cells makes the coming layout ask the data source for every
    // visible row again.
    shown.swap(m_cellsUsed);
    for (TableViewCell* cell : shown) queueCell(cell);
    updateContentSize();
}

// Recomputes the rows' extents and shows row 0.
void TableView::updateContentSize()
{
    const unsigned count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    // Running edges, starting at 0: rows 40, 60 and 50 high give 0, 40, 100, 150. Row i lies
    // between entries i and i + 1, and the last entry is the total.
    m_cellOffsets.assign(1, 0.0f);
    for (unsigned idx = 0; idx < count; ++idx) {
        const Size size = m_dataSource->tableCellSizeForIndex(this, idx);
        m_cellOffsets.push_back(m_cellOffsets.back() + (isVertical() ? size.height : size.width));
    }
    const float total = m_cellOffsets.back();
    // The size has to be set before the offset below, because minContainerOffset() is computed
    // from it.
    m_container->setContentSize(isVertical() ? Size(m_viewSize.width, total) : Size(total, m_viewSize.height));

    Vec2 first;
    if (isVertical()) first.y = m_fillOrder == VerticalFillOrder::TopDown ? minContainerOffset().y : 0;
    // Clamping matters for short lists: rows 150 high in a viewport 200 high are placed at y = 50,
    // even when filling from the bottom. The move also triggers the layout.
    moveContainerTo(clampedOffset(first));
}

Vec2 TableView::offsetForIndex(unsigned idx) const
{
    if (idx >= numberOfCells()) return {};
    if (!isVertical()) return {m_cellOffsets[idx], 0};
    if (m_fillOrder == VerticalFillOrder::BottomUp) return {0, m_cellOffsets[idx]};
    // Positions count up from the container's bottom, so a top-down row sits at the total minus
    // its far edge. With edges 0, 40, 100, 150, row 1 starts at 150 - 100 = 50 and reaches up to
    // 90 + 20 = 110.
    return {0, m_container->getContentSize().height - m_cellOffsets[idx + 1]};
}

unsigned TableView::indexAtContainerPoint(Vec2 point) const
{
    float distance = point.x;
    if (isVertical()) {
        distance = m_fillOrder == VerticalFillOrder::TopDown ? m_container->getContentSize().height - point.y : point.y;
    }
    const unsigned count = numberOfCells();
    if (count == 0 || distance < 0 || distance >= m_cellOffsets.back()) return TableViewCell::kInvalidIndex;
    // Finds the first edge beyond the point; the row begins one entry earlier. With edges 0, 40,
    // 100, 150, a distance of 40 finds 100 at entry 2, so a shared edge belongs to the later row,
    // 1.
    const auto next = std::upper_bound(m_cellOffsets.begin(), m_cellOffsets.end(), distance);
    return static_cast<unsigned>(next - m_cellOffsets.begin()) - 1;
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const
{
    for (TableViewCell* cell : m_cellsUsed) {
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

TableViewCell* TableView::dequeueCell()
{
    if (m_cellsFreed.empty()) return nullptr;
    // Holds the cell while the erase drops the queue's own reference.
    Ptr<TableViewCell> cell = m_cellsFreed.front();
    m_cellsFreed.erase(m_cellsFreed.begin());
    // The caller gets it as it would get a new cell: owned by the pool until the table takes it.
    cell->retain();
    return autoreleased(cell.get());
}

void TableView::updateCellAtIndex(unsigned idx)
{
    for (auto it = m_cellsUsed.begin(); it != m_cellsUsed.end(); ++it) {
        if ((*it)->getIdx() != idx) continue;
        Ptr<TableViewCell> cell = *it;
        m_cellsUsed.erase(it);
        queueCell(cell);
        break;
    }
    // The row now has no cell, so if it is in view the layout asks the data source for it. For a
    // row out of view nothing is asked until it scrolls in.
    layoutVisibleCells();
}

void TableView::onScrolled()
{
    // Cells are laid out before the delegate hears of the scroll, so its callback can look up rows
    // at the new offset.
    layoutVisibleCells();
    ScrollView::onScrolled();
}

void TableView::queueCell(TableViewCell* cell)
{
    // Removing the cell from its parent may drop another reference, so this one keeps it alive
    // until it is in the queue.
    Ptr<TableViewCell> keep(cell);
    if (cell->getParent()) cell->removeFromParentAndCleanup(true);
    cell->reset();
    m_cellsFreed.push_back(cell);
}

void TableView::layoutVisibleCells()
{
    // A data source that scrolls the table from tableCellAtIndex lands here again; the outer
    // pass lays out once more, against the latest offset.
    if (m_laying) {
        m_relayout = true;
        return;
    }
    m_laying = true;
    // The limit stops a data source that scrolls on every pass from looping forever.
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        m_relayout = false;
        layoutVisibleCellsOnce();
        if (!m_relayout) break;
    }
    m_laying = false;
}

void TableView::layoutVisibleCellsOnce()
{
    const unsigned count = numberOfCells();
    const Vec2 offset = getContentOffset();
    float low = -offset.x, high = -offset.x + m_viewSize.width;
    if (isVertical()) {
        low = -offset.y;
        high = -offset.y + m_viewSize.height;
        if (m_fillOrder == VerticalFillOrder::TopDown) {
            const float height = m_container->getContentSize().height;
            // Turns the visible span into distances from the top. For a total of 150, a viewport
            // of 100 and offset -50, the span 50 to 150 becomes 0 to 100. The pair is built before
            // either value is overwritten.
            std::tie(low, high) = std::make_pair(height - high, height - low);
        }
    }

    // Rows [first, last) overlap the viewport.
    unsigned first = 0, last = 0;
    if (count > 0) {
        // The first row is the one whose far edge lies beyond low; the last bound is the first row
        // starting at or after high. With edges 0, 40, 100, 150 and a span of 0 to 100 this gives
        // first = 0 and last = 2, leaving out row 2, which only touches the edge.
        first = static_cast<unsigned>(std::upper_bound(m_cellOffsets.begin() + 1, m_cellOffsets.end(), low) - m_cellOffsets.begin()) - 1;
        last = static_cast<unsigned>(std::lower_bound(m_cellOffsets.begin(), m_cellOffsets.end() - 1, high) - m_cellOffsets.begin());
        // Past the end of the list, the searches can point beyond the last row; the limits then
        // leave an empty range.
        first = std::min(first, count);
        last = std::max(first, std::min(last, count));
    }

    std::vector<Ptr<TableViewCell>> kept;
    std::vector<Ptr<TableViewCell>> leaving;
    for (TableViewCell* cell : m_cellsUsed) {
        const unsigned idx = cell->getIdx();
        (idx >= first && idx < last ? kept : leaving).push_back(cell);
    }
    m_cellsUsed.swap(kept);
    // Queued before new rows are shown, so the data source can reuse these cells in the same pass.
    for (TableViewCell* cell : leaving) queueCell(cell);
    for (unsigned idx = first; idx < last; ++idx) {
        if (!cellAtIndex(idx)) showCell(idx);
    }
}

void TableView::showCell(unsigned idx)
{
    Ptr<TableViewCell> cell = m_dataSource ? m_dataSource->tableCellAtIndex(this, idx) : nullptr;
    // The row stays empty, and each later layout that still includes it asks again.
    if (!cell) {
        log("table view: no cell for row %u", idx);
        return;
    }
    // A data source may hand back a queued cell without dequeuing it, or one already shown.
    m_cellsFreed.erase(std::remove(m_cellsFreed.begin(), m_cellsFreed.end(), cell), m_cellsFreed.end());
    m_cellsUsed.erase(std::remove(m_cellsUsed.begin(), m_cellsUsed.end(), cell), m_cellsUsed.end());
    cell->setIdx(idx);
    cell->setIgnoreAnchorPointForPosition(false);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(offsetForIndex(idx));
    // A cell that is already in the container is only repositioned; one held by another parent is
    // moved over without cleanup.
    if (cell->getParent() != m_container.get()) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        m_container->addChild(cell);
    }
    m_cellsUsed.push_back(cell);
}

bool TableView::touchBegan(Touch* touch)
{
    if (!ScrollView::touchBegan(touch)) return false;
    // The touch is converted to the container's space, so the row found takes the current scroll
    // offset into account.
    const unsigned idx = indexAtContainerPoint(m_container->convertToNodeSpace(touch->getLocation()));
    m_touchedCell = idx == TableViewCell::kInvalidIndex ? nullptr : cellAtIndex(idx);
    if (m_touchedCell && m_tableDelegate) m_tableDelegate->tableCellHighlight(this, m_touchedCell);
    return true;
}

void TableView::touchMoved(Touch* touch)
{
    ScrollView::touchMoved(touch);
    // Once the touch counts as a drag the highlight goes, and with it the chance of a tap; later
    // moves find no touched cell.
    if (isTouchMoved()) endTouchedCell(false);
}

void TableView::touchEnded(Touch* touch)
{
    // A tap needs a finger that stayed under the drag threshold and lifts inside the viewport. It
    // is reported for the cell found in touchBegan(), not looked up again.
    const bool tapped = !isTouchMoved() && isTouchInside(touch);
    ScrollView::touchEnded(touch);
    endTouchedCell(tapped);
}

void TableView::touchCancelled(Touch* touch)
{
    ScrollView::touchCancelled(touch);
    endTouchedCell(false);
}

void TableView::endTouchedCell(bool tapped)
{
    if (!m_touchedCell) return;
    // The delegate may reload the table, which queues this very cell.
    Ptr<TableViewCell> cell = m_touchedCell;
    Ptr<TableView> keepAlive(this);
    // Cleared before the delegate is called, so a call that comes back here finds nothing left to
    // end.
    m_touchedCell = nullptr;
    if (!m_tableDelegate) return;
    m_tableDelegate->tableCellUnhighlight(this, cell);
    // The index is read after the unhighlight callback, so a cell that has lost its row by then
    // reports no tap.
    if (tapped && cell->getIdx() != TableViewCell::kInvalidIndex) m_tableDelegate->tableCellTouched(this, cell);
}

}   // namespace engine
