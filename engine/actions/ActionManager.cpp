#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
struct Target {
    Ptr<Node> node;                     // kept alive while it has actions
    std::vector<Ptr<Action>> actions;   // a stopped action leaves a null slot until compaction
    bool paused = false;
    bool removed = false;
};
}   // namespace

struct ActionManager::State {
    std::vector<std::unique_ptr<Target>> targets;      // in the order targets got their first action
    std::unordered_map<const Node*, Target*> byNode;   // the live entry of each target
    bool updating = false;
    bool sweeping = false;
    std::size_t emptied = 0;                          // targets let go of since the last sweep, still in `targets`
    std::unordered_set<const Action*> freshActions;   // added during the tick in progress

    bool isFresh(const Action* action) const { return freshActions.count(action) > 0; }

    Target* find(const Node* node) const
    {
        auto it = byNode.find(node);
        return it == byNode.end() ? nullptr : it->second;
    }

    // Drops the emptied slots of every target and the targets let go of, once no update walks them.
    // Releasing a node may destroy it, and its children with it, which stop their own actions:
    // the nodes are released last, once the lists are whole again.
    void compact()
    {
        if (updating || sweeping) return;
        sweeping = true;
        std::vector<Ptr<Node>> released;
        for (auto& target : targets) {
            dropEmptySlots(*target);
            if (target->actions.empty()) released.push_back(letGo(*target));
        }
        targets.erase(std::remove_if(targets.begin(), targets.end(), [](const std::unique_ptr<Target>& target) { return target->removed; }),
                      targets.end());
        emptied = 0;
        sweeping = false;
    }

    // The same for one target, after a removal outside an update: its own slots now, and its entry
    // with the next sweep, which runs once the entries let go of are half of all, so that a field
    // of actors stopping their actions costs each removal its own target, never a walk of all.
    void compactTarget(Target* entry)
    {
        if (updating) return;
        dropEmptySlots(*entry);
        if (!entry->actions.empty()) return;
        const Ptr<Node> released = letGo(*entry);
        if (emptied * 2 > targets.size()) compact();
    }

    static void dropEmptySlots(Target& target)
    {
        auto& actions = target.actions;
        actions.erase(std::remove_if(actions.begin(), actions.end(), [](const Ptr<Action>& a) { return !a; }), actions.end());
    }

    // Forgets an emptied target; the caller releases its node, the next sweep drops the entry.
    Ptr<Node> letGo(Target& target)
    {
        if (target.removed) return nullptr;
        target.removed = true;
        ++emptied;
        auto found = byNode.find(target.node.get());
        if (found != byNode.end() && found->second == &target) byNode.erase(found);
        return std::move(target.node);
    }

    void clearSlot(Ptr<Action>& slot)
    {
        Ptr<Action> action = std::move(slot);
        slot = nullptr;
        action->stop();
    }
};

ActionManager::ActionManager() : m_state(std::make_unique<State>())
{
}

ActionManager::~ActionManager()
{
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) return;
    Target* entry = m_state->find(target);
    if (!entry || entry->removed) {
        auto created = std::make_unique<Target>();
        created->node = target;
        created->paused = paused;
        entry = created.get();
        m_state->targets.push_back(std::move(created));
        m_state->byNode[target] = entry;
    }
    for (const Ptr<Action>& existing : entry->actions)
        if (existing.get() == action) return;   // already running
    entry->actions.emplace_back(action);
    if (m_state->updating) m_state->freshActions.insert(action);
    action->startWithTarget(target);
}

void ActionManager::restartAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) return;
    if (Target* entry = m_state->find(target))
        for (const Ptr<Action>& slot : entry->actions)
            if (slot.get() == action) {
                action->stop();
                action->startWithTarget(target);
                if (m_state->updating) m_state->freshActions.insert(action);
                return;
            }
    addAction(action, target, paused);
}

void ActionManager::removeAction(Action* action)
{
    if (!action) return;
    // A running action was started on the target it runs for.
    Target* entry = m_state->find(action->getOriginalTarget());
    if (!entry) return;
    for (Ptr<Action>& slot : entry->actions) {
        if (slot.get() == action) {
            m_state->clearSlot(slot);
            m_state->compactTarget(entry);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Target* entry = m_state->find(target);
    if (!entry) return;
    for (Ptr<Action>& slot : entry->actions) {
        if (slot && slot->getTag() == tag) {
            m_state->clearSlot(slot);
            break;
        }
    }
    m_state->compactTarget(entry);
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Target* entry = m_state->find(target);
    if (!entry) return;
    Ptr<Node> keep(target);   // stopping the last action must not destroy the node under us
    for (Ptr<Action>& slot : entry->actions)
        if (slot) m_state->clearSlot(slot);
    m_state->compactTarget(entry);
}

void ActionManager::removeAllActions()
{
    for (std::size_t t = 0; t < m_state->targets.size(); ++t) {
        Target* entry = m_state->targets[t].get();
        for (Ptr<Action>& slot : entry->actions)
            if (slot) m_state->clearSlot(slot);
    }
    m_state->compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (Target* entry = m_state->find(target))
        for (const Ptr<Action>& slot : entry->actions)
            if (slot && slot->getTag() == tag) return slot.get();
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    Target* entry = m_state->find(target);
    if (!entry) return 0;
    return static_cast<unsigned>(std::count_if(entry->actions.begin(), entry->actions.end(), [](const Ptr<Action>& a) { return bool(a); }));
}

void ActionManager::pauseTarget(Node* target)
{
    if (Target* entry = m_state->find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Target* entry = m_state->find(target)) entry->paused = false;
}

void ActionManager::update(float dt)
{
    State& state = *m_state;
    const bool nested = state.updating;
    state.updating = true;
    // Actions and targets added during this tick are first stepped on the next one.
    const std::size_t targetCount = state.targets.size();
    for (std::size_t t = 0; t < targetCount; ++t) {
        Target* entry = state.targets[t].get();
        const std::size_t actionCount = entry->actions.size();
        for (std::size_t i = 0; i < actionCount && !entry->paused; ++i) {
            Ptr<Action> action = entry->actions[i];
            if (!action || (!state.freshActions.empty() && state.isFresh(action))) continue;
            action->step(dt);
            // The step may have stopped this action (or all of them) through a callback.
            if (entry->actions[i].get() != action.get()) continue;
            if (action->isDone()) state.clearSlot(entry->actions[i]);
        }
    }
    state.updating = nested;
    if (!nested) state.freshActions.clear();
    state.compact();
}

}   // namespace engine
