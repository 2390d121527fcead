#pragma once
#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/base/Ptr.h"

// One of the battle scene's lists of live actors: holds one reference to each, in the order they
// came. Actors leave it when they are done; a walk that may remove actors goes over snapshot() and
// skips those no longer in the list (contains, answered without a walk of its own, so a walk stays
// linear however crowded the field), so nothing is freed or visited twice while the walk runs.
// walk() does the same for the many walkers of one frame (every monster over the skills): they
// share one copy of the list until it changes, and ask contains only once it has.
template <class Actor>
class VqActorList {
public:
    void add(Actor* actor)
    {
        if (!actor || !m_members.insert(actor).second) return;
        m_actors.emplace_back(actor);
        changed();
    }
    void remove(Actor* actor)
    {
        if (m_members.erase(actor) == 0) return;
        changed();
        m_actors.erase(
            std::find_if(m_actors.begin(), m_actors.end(), [actor](const engine::Ptr<Actor>& held) { return held.get() == actor; }));
    }
    bool contains(const Actor* actor) const { return m_members.count(actor) > 0; }
    std::vector<engine::Ptr<Actor>> snapshot() const { return m_actors; }
    // Visits the actors in the list when the walk begins, in order, skipping those that have left
    // it since; `visit` answers whether to go on.
    template <class Visit>
    void walk(Visit&& visit) const
    {
        if (!m_shared) m_shared = std::make_shared<const std::vector<engine::Ptr<Actor>>>(m_actors);
        const std::shared_ptr<const std::vector<engine::Ptr<Actor>>> actors = m_shared;
        const unsigned long begun = m_changes;
        for (const engine::Ptr<Actor>& actor : *actors) {
            if (m_changes != begun && !contains(actor)) continue;
            if (!visit(actor.get())) return;
        }
    }
    const std::vector<engine::Ptr<Actor>>& items() const { return m_actors; }
    bool empty() const { return m_actors.empty(); }
    std::size_t size() const { return m_actors.size(); }
    void clear()
    {
        m_members.clear();
        m_actors.clear();
        changed();
    }

private:
    void changed()
    {
        ++m_changes;
        m_shared = nullptr;
    }

    std::vector<engine::Ptr<Actor>> m_actors;
    std::unordered_set<const Actor*> m_members;                                // the same actors, for membership only (never walked)
    mutable std::shared_ptr<const std::vector<engine::Ptr<Actor>>> m_shared;   // the walks' copy, until a change
    unsigned long m_changes = 0;
};
