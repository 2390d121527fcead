#pragma once
#include "engine/scene/Node.h"

namespace engine {

// One row of a TableView. A cell that scrolls out of view is kept by its table and handed back
// through dequeueCell(), so the data source refills it instead of building a new one.
class TableViewCell : public Node {
public:
    static constexpr unsigned kInvalidIndex = static_cast<unsigned>(-1);

    static TableViewCell* create();

    unsigned getIdx() const { return m_idx; }
    void setIdx(unsigned idx) { m_idx = idx; }
    void reset() { m_idx = kInvalidIndex; }   // no longer shows a row

protected:
    TableViewCell() = default;

private:
    unsigned m_idx = kInvalidIndex;
};

}   // namespace engine
