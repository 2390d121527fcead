#pragma once
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace engine {

class TableView;

// Answers what the table shows. tableCellAtIndex returns a cell (taken from dequeueCell() when
// there is one, else new) filled for the row; the table retains it while it is shown.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, unsigned idx) { return cellSizeForTable(table); }
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

// Told about taps on cells (a touch that began and ended on a cell without dragging the list).
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
};

// A scroll view of rows, one cell per row, laid out in one direction. Only the cells in view exist
// as children of the container; a cell that leaves the view goes to a reuse queue. Vertical tables
// fill from the top by default (row 0 at the top of the viewport). The data source is first asked
// by reloadData(). Retains the cells shown and the queued ones; points at its data source and
// delegate.
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TopDown, BottomUp };

    static TableView* create(TableViewDataSource* dataSource, Size viewSize);
    bool initWithViewSize(Size viewSize);

    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    using ScrollView::setDelegate;
    void setDelegate(TableViewDelegate* delegate);   // also told when the list scrolls
    TableViewDelegate* getTableDelegate() const { return m_tableDelegate; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    // Rows
    void reloadData();                                // asks the data source again; shows row 0
    TableViewCell* cellAtIndex(unsigned idx) const;   // null when the row is not in view
    TableViewCell* dequeueCell();                     // a queued cell, or null
    void updateCellAtIndex(unsigned idx);             // asks the data source for that row again
    unsigned numberOfCells() const { return static_cast<unsigned>(m_cellOffsets.empty() ? 0 : m_cellOffsets.size() - 1); }
    Vec2 offsetForIndex(unsigned idx) const;            // a row's cell position inside the container
    unsigned indexAtContainerPoint(Vec2 point) const;   // kInvalidIndex outside every row

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

protected:
    TableView() = default;
    void onScrolled() override;
    void updateContentSize();
    void layoutVisibleCells();
    void layoutVisibleCellsOnce();
    void queueCell(TableViewCell* cell);
    void showCell(unsigned idx);
    bool isVertical() const { return m_direction != Direction::Horizontal; }
    void endTouchedCell(bool tapped);

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableDelegate = nullptr;
    VerticalFillOrder m_fillOrder = VerticalFillOrder::TopDown;
    std::vector<float> m_cellOffsets;               // distance from the first row's edge, one more than rows
    std::vector<Ptr<TableViewCell>> m_cellsUsed;    // in the container
    std::vector<Ptr<TableViewCell>> m_cellsFreed;   // waiting for reuse, oldest first
    Ptr<TableViewCell> m_touchedCell;
    bool m_laying = false;
    bool m_relayout = false;
    static constexpr int kMaxLayoutPasses = 4;
};

}   // namespace engine
