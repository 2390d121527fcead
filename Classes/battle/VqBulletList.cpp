#include "battle/VqBulletList.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/VqBullet.h"

namespace {
// Cells over the 800 x 480 field; a rectangle beyond it is filed under the cells of its edge,
// which keeps every bullet that may meet a box among those filed where the box lies.
constexpr float kCellSide = 40;
constexpr int kColumns = 20, kRows = 12;

int columnOf(float x)
{
    return std::clamp(int(std::floor(x / kCellSide)), 0, kColumns - 1);
}

int rowOf(float y)
{
    return std::clamp(int(std::floor(y / kCellSide)), 0, kRows - 1);
}
}   // namespace

VqBulletList::VqBulletList() = default;
VqBulletList::~VqBulletList() = default;

std::vector<engine::Ptr<VqBullet>> VqBulletList::snapshot() const
{
    return m_list.snapshot();
}

VqBulletList::Cells VqBulletList::cellsUnder(const engine::Rect& rect)
{
    // Rectangles meet when they share a point, edges included: the cell of that point lies in
    // both blocks, the cell of a coordinate growing with it.
    return {columnOf(rect.minX()), rowOf(rect.minY()), columnOf(rect.maxX()), rowOf(rect.maxY())};
}

std::vector<VqBulletList::Entry>& VqBulletList::cell(int column, int row)
{
    if (m_cells.empty()) m_cells.resize(std::size_t(kColumns) * kRows);
    return m_cells[std::size_t(row) * kColumns + std::size_t(column)];
}

void VqBulletList::add(VqBullet* bullet)
{
    if (!bullet || contains(bullet)) return;
    m_list.add(bullet);
    ++m_changes;
    const Filed filed{++m_arrivals, cellsUnder(bullet->getHitRect()), bullet->isBeam()};
    m_filed[bullet] = filed;
    file(bullet, filed);
}

void VqBulletList::remove(VqBullet* bullet)
{
    const auto found = m_filed.find(bullet);
    if (found == m_filed.end()) return;
    unfile(bullet, found->second);
    m_filed.erase(found);
    ++m_changes;
    m_list.remove(bullet);
}

void VqBulletList::moved(VqBullet* bullet)
{
    const auto found = m_filed.find(bullet);
    if (found == m_filed.end() || found->second.beam) return;
    const Cells now = cellsUnder(bullet->getHitRect());
    if (now == found->second.cells) return;
    unfile(bullet, found->second);
    found->second.cells = now;
    file(bullet, found->second);
}

void VqBulletList::clear()
{
    m_filed.clear();
    m_cells.clear();
    m_beams.clear();
    ++m_changes;
    m_list.clear();
}

void VqBulletList::file(VqBullet* bullet, const Filed& filed)
{
    if (filed.beam) {
        m_beams.push_back({filed.order, bullet});   // orders only grow: the beams stay in order
        return;
    }
    for (int row = filed.cells.bottom; row <= filed.cells.top; ++row)
        for (int column = filed.cells.left; column <= filed.cells.right; ++column) cell(column, row).push_back({filed.order, bullet});
}

void VqBulletList::unfile(VqBullet* bullet, const Filed& filed)
{
    const auto drop = [bullet](std::vector<Entry>& entries) {
        entries.erase(std::find_if(entries.begin(), entries.end(), [bullet](const Entry& entry) { return entry.bullet == bullet; }));
    };
    if (filed.beam) {
        drop(m_beams);
        return;
    }
    for (int row = filed.cells.bottom; row <= filed.cells.top; ++row)
        for (int column = filed.cells.left; column <= filed.cells.right; ++column) drop(cell(column, row));
}

std::vector<engine::Ptr<VqBullet>> VqBulletList::nearBox(const engine::Rect& box)
{
    std::vector<Entry> found(m_beams);
    if (!m_cells.empty()) {
        const Cells under = cellsUnder(box);
        for (int row = under.bottom; row <= under.top; ++row)
            for (int column = under.left; column <= under.right; ++column) {
                const std::vector<Entry>& entries = cell(column, row);
                found.insert(found.end(), entries.begin(), entries.end());
            }
    }
    // In the list's order, each once (a bullet may lie across several cells).
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    found.erase(std::unique(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.order == b.order; }), found.end());
    std::vector<engine::Ptr<VqBullet>> near;
    near.reserve(found.size());
    for (const Entry& entry : found) near.emplace_back(entry.bullet);
    return near;
}
