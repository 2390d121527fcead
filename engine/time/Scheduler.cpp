#include "engine/time/Scheduler.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Fixed ticks of 1/60 s do not add up exactly in floating point; without this slack a 1 s timer
// would fire one tick late.
constexpr double kTolerance = 1e-5;

struct Timer {
    TimerCallback callback;
    double interval;
    unsigned repeat;
    double delay;
    double elapsed = 0;
    unsigned fired = 0;
    bool waitingForDelay;
    bool removed = false;
    bool fresh = false;   // scheduled during the tick in progress: first counts on the next one
};

struct Target {
    Ref* target;
    bool paused;
    bool removed = false;
    std::vector<std::unique_ptr<Timer>> timers;
};

struct Update {
    const void* key;
    Node* node;                        // null for system updates
    std::function<void(float)> step;   // system updates only
    int priority;
    unsigned long order;
    bool removed = false;
};
}   // namespace

struct Scheduler::State {
    // Unique pointers keep timers and targets in place while callbacks grow the vectors.
    std::vector<std::unique_ptr<Target>> targets;
    std::unordered_map<const Ref*, Target*> byTarget;
    std::vector<std::unique_ptr<Update>> updates;           // sorted by priority, then order of scheduling
    std::unordered_map<const void*, Update*> liveUpdates;   // the unremoved update of each key
    unsigned long nextOrder = 0;
    bool updating = false;
    bool unsorted = false;     // updates were appended during a tick; compact() sorts them
    std::size_t garbage = 0;   // entries marked removed since the last compaction
    std::vector<Timer*> freshTimers;

    Target* find(const Ref* target) const
    {
        auto it = byTarget.find(target);
        return it == byTarget.end() || it->second->removed ? nullptr : it->second;
    }

    Target& findOrAdd(Ref* target, bool paused)
    {
        if (Target* existing = find(target)) return *existing;
        auto entry = std::make_unique<Target>();
        entry->target = target;
        entry->paused = paused;
        Target& result = *entry;
        targets.push_back(std::move(entry));
        byTarget[target] = &result;
        return result;
    }

    static Timer* findTimer(Target& target, TimerCallback callback)
    {
        for (auto& timer : target.timers)
            if (!timer->removed && timer->callback == callback) return timer.get();
        return nullptr;
    }

    Update* findUpdate(const void* key) const
    {
        auto found = liveUpdates.find(key);
        return found == liveUpdates.end() ? nullptr : found->second;
    }

    void addUpdate(Update update)
    {
        update.order = nextOrder++;
        auto entry = std::make_unique<Update>(std::move(update));
        liveUpdates[entry->key] = entry.get();
        // Inserting during the update loop would shift the entries being walked; append and sort later.
        if (updating) {
            updates.push_back(std::move(entry));
            unsorted = true;
            return;
        }
        auto at = std::upper_bound(updates.begin(), updates.end(), entry->priority,
                                   [](int priority, const std::unique_ptr<Update>& u) { return priority < u->priority; });
        updates.insert(at, std::move(entry));
    }

    void removeUpdate(Update& update)
    {
        update.removed = true;
        auto found = liveUpdates.find(update.key);
        if (found != liveUpdates.end() && found->second == &update) liveUpdates.erase(found);
    }

    // Removals only mark entries (nothing dereferences a marked one). Outside a tick they are
    // swept once they are half of what is held, so that removing many actors, each unscheduling
    // itself, costs a sweep now and then rather than one each; every tick ends with a sweep.
    void markRemoved()
    {
        ++garbage;
        if (!updating && garbage * 2 > targets.size() + updates.size()) compact();
    }

    // Drops what was removed, once nothing walks the lists.
    void compact()
    {
        if (updating) return;
        garbage = 0;
        for (auto& target : targets) {
            auto& timers = target->timers;
            timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->removed; }), timers.end());
            if (timers.empty() && !target->paused) target->removed = true;
        }
        targets.erase(std::remove_if(targets.begin(), targets.end(),
                                     [this](const std::unique_ptr<Target>& t) {
                                         if (!t->removed) return false;
                                         auto found = byTarget.find(t->target);
                                         if (found != byTarget.end() && found->second == t.get()) byTarget.erase(found);
                                         return true;
                                     }),
                      targets.end());
        updates.erase(std::remove_if(updates.begin(), updates.end(), [](const auto& u) { return u->removed; }), updates.end());
        if (!unsorted) return;
        unsorted = false;
        std::stable_sort(updates.begin(), updates.end(), [](const auto& a, const auto& b) {
            if (a->priority != b->priority) return a->priority < b->priority;
            return a->order < b->order;
        });
    }
};

Scheduler::Scheduler() : m_state(std::make_unique<State>())
{
}
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Ref* target, TimerCallback callback, float interval, unsigned repeat, float delay, bool paused)
{
    if (!target || !callback) return;
    Target& entry = m_state->findOrAdd(target, paused);
    if (Timer* existing = State::findTimer(entry, callback)) {
        existing->interval = std::max(0.0f, interval);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = callback;
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->waitingForDelay = delay > 0;
    if (m_state->updating) {
        timer->fresh = true;
        m_state->freshTimers.push_back(timer.get());
    }
    entry.timers.push_back(std::move(timer));
}

void Scheduler::unschedule(Ref* target, TimerCallback callback)
{
    Target* entry = m_state->find(target);
    if (!entry) return;
    if (Timer* timer = State::findTimer(*entry, callback)) {
        timer->removed = true;
        m_state->markRemoved();
    }
}

bool Scheduler::isScheduled(Ref* target, TimerCallback callback) const
{
    Target* entry = m_state->find(target);
    return entry && State::findTimer(*entry, callback);
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused)
{
    if (!target) return;
    m_state->findOrAdd(target, paused);
    Update* existing = m_state->findUpdate(target);
    if (existing && existing->priority == priority) return;
    if (existing) m_state->removeUpdate(*existing);
    m_state->addUpdate(Update{target, target, {}, priority, 0});
    if (existing) m_state->markRemoved();
}

void Scheduler::unscheduleUpdate(Node* target)
{
    if (Update* update = m_state->findUpdate(target)) {
        m_state->removeUpdate(*update);
        m_state->markRemoved();
    }
}

void Scheduler::scheduleSystemUpdate(const void* key, std::function<void(float)> step, int priority)
{
    Update* existing = m_state->findUpdate(key);
    if (existing) m_state->removeUpdate(*existing);
    m_state->addUpdate(Update{key, nullptr, std::move(step), priority, 0});
    if (existing) m_state->markRemoved();
}

void Scheduler::unscheduleAll(Ref* target)
{
    bool removed = false;
    if (Target* entry = m_state->find(target)) {
        for (auto& timer : entry->timers) timer->removed = true;
        entry->removed = true;   // find() no longer answers with it; the sweep drops it
        removed = true;
    }
    if (Update* update = m_state->findUpdate(target); update && update->node) {
        m_state->removeUpdate(*update);
        removed = true;
    }
    if (removed) m_state->markRemoved();
}

void Scheduler::unscheduleEverything()
{
    for (auto& entry : m_state->targets) {
        for (auto& timer : entry->timers) timer->removed = true;
        entry->removed = true;
    }
    m_state->byTarget.clear();
    for (auto& update : m_state->updates)
        if (update->node && !update->removed) m_state->removeUpdate(*update);
    m_state->compact();
}

void Scheduler::pauseTarget(Ref* target)
{
    // Remembered even for a target without timers, so that what it schedules later starts paused.
    if (target) m_state->findOrAdd(target, true).paused = true;
}

void Scheduler::resumeTarget(Ref* target)
{
    if (Target* entry = m_state->find(target)) {
        entry->paused = false;
        if (entry->timers.empty()) m_state->markRemoved();   // nothing left to keep the entry for
    }
}

bool Scheduler::isTargetPaused(Ref* target) const
{
    Target* entry = m_state->find(target);
    return entry && entry->paused;
}

void Scheduler::update(float dt)
{
    State& state = *m_state;
    const bool nested = state.updating;
    state.updating = true;

    // What is scheduled during this tick first runs on the next one.
    const std::size_t updateCount = state.updates.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        if (state.updates[i]->removed) continue;
        if (state.updates[i]->node) {
            Node* node = state.updates[i]->node;
            Target* entry = state.find(node);
            if (entry && entry->paused) continue;
            Ptr<Node> keep(node);   // an update that removes its own node finishes on a live object
            node->update(dt);
        } else {
            // Copied: the step may reschedule and grow the vector.
            std::function<void(float)> step = state.updates[i]->step;
            step(dt);
        }
    }

    const std::size_t targetCount = state.targets.size();
    for (std::size_t t = 0; t < targetCount; ++t) {
        Target* entry = state.targets[t].get();
        const std::size_t timerCount = entry->timers.size();
        for (std::size_t i = 0; i < timerCount && !entry->removed && !entry->paused; ++i) {
            Timer* timer = entry->timers[i].get();
            if (timer->removed || timer->fresh) continue;
            timer->elapsed += dt;
            const double due = timer->waitingForDelay ? timer->delay : timer->interval;
            if (timer->elapsed + kTolerance < due) continue;
            const float elapsed = static_cast<float>(timer->elapsed);
            timer->elapsed = std::min(timer->elapsed - due, timer->interval);
            if (timer->elapsed + kTolerance >= timer->interval) timer->elapsed = 0;
            timer->waitingForDelay = false;
            ++timer->fired;
            // Marked before the call, so a callback that schedules its own key again starts a new timer.
            if (timer->repeat != kRepeatForever && timer->fired > timer->repeat) timer->removed = true;
            Ptr<Ref> keep(entry->target);   // likewise for a timer that removes its own target
            (entry->target->*timer->callback)(elapsed);
        }
    }

    state.updating = nested;
    if (!nested) {
        for (Timer* timer : state.freshTimers) timer->fresh = false;
        state.freshTimers.clear();
    }
    state.compact();   // finished timers and emptied targets go once per tick
}

}   // namespace engine
