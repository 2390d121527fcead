#pragma once
#include <unordered_map>
#include <vector>

#include "battle/VqActorList.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"

class VqBullet;

// The battle's bullets: the actor list of them (one reference each, in the order they came) and
// where they are, so that a monster's collision pass looks only at the bullets that can meet it
// instead of walking all of them. The field is cut into square cells, each bullet filed under the
// cells its rectangle covers (a beam, which reaches far along its line, under none: every walk
// meets it). walkNear() visits the bullets filed where a box lies, and every beam, in the list's
// order, so the hits of a pass land in the order a walk of the whole list gives them. A bullet that
// moves says so (VqBullet does after each of its steps); moves, arrivals and departures are filed
// at once, so each frame files each bullet once, wherever it moves in the frame.
class VqBulletList {
public:
    VqBulletList();
    ~VqBulletList();
    VqBulletList(const VqBulletList&) = delete;
    VqBulletList& operator=(const VqBulletList&) = delete;

    void add(VqBullet* bullet);
    void remove(VqBullet* bullet);
    void moved(VqBullet* bullet);   // its rectangle changed
    void clear();

    bool contains(const VqBullet* bullet) const { return m_list.contains(bullet); }
    std::vector<engine::Ptr<VqBullet>> snapshot() const;
    const std::vector<engine::Ptr<VqBullet>>& items() const { return m_list.items(); }
    bool empty() const { return m_list.empty(); }
    std::size_t size() const { return m_list.size(); }

    // Every bullet of the list when the walk begins, in order, skipping those that left it since.
    template <class Visit>
    void walk(Visit&& visit) const
    {
        m_list.walk(visit);
    }
    // The same, for only the bullets whose rectangle may meet `box`, and every beam: those the
    // full walk would visit, less bullets that cannot meet the box.
    template <class Visit>
    void walkNear(const engine::Rect& box, Visit&& visit)
    {
        std::vector<engine::Ptr<VqBullet>> near = nearBox(box);
        const unsigned long begun = m_changes;
        for (const engine::Ptr<VqBullet>& bullet : near) {
            if (m_changes != begun && !contains(bullet)) continue;
            if (!visit(bullet.get())) return;
        }
    }

private:
    struct Cells {   // a block of cells, bounds included
        int left, bottom, right, top;
        bool operator==(const Cells& other) const
        {
            return left == other.left && bottom == other.bottom && right == other.right && top == other.top;
        }
    };
    struct Filed {
        unsigned long order;   // of arrival in the list
        Cells cells;
        bool beam;
    };
    struct Entry {
        unsigned long order;
        VqBullet* bullet;
    };

    static Cells cellsUnder(const engine::Rect& rect);
    std::vector<Entry>& cell(int column, int row);
    void file(VqBullet* bullet, const Filed& filed);
    void unfile(VqBullet* bullet, const Filed& filed);
    std::vector<engine::Ptr<VqBullet>> nearBox(const engine::Rect& box);

    VqActorList<VqBullet> m_list;
    std::unordered_map<const VqBullet*, Filed> m_filed;
    std::vector<std::vector<Entry>> m_cells;   // by row, then column
    std::vector<Entry> m_beams;                // in order
    unsigned long m_arrivals = 0;
    unsigned long m_changes = 0;   // removals and arrivals, for the walks under way
};
