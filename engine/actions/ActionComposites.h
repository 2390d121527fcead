#pragma once
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"

namespace engine {

// Actions made of other actions. Each retains the actions it is made of; null entries (a lookup
// that found nothing) are left out with one log line. All create() functions return autoreleased
// actions.

// Runs its actions one after the other; its duration is the sum of theirs. An action is started
// only when the sequence reaches it, instant actions fire exactly at their boundary, and each
// finished action is stopped before the next one starts.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More*... more)
    {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Sequence* reverse() const override;   // the reversed actions, last first

private:
    struct Step {
        Ptr<FiniteTimeAction> action;
        float start = 0, end = 0;
        bool started = false, finished = false;
    };
    std::vector<Step> m_steps;
};

// Runs its actions together from the same moment; its duration is the longest of theirs. Each
// action is stopped when its own time is up.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More*... more)
    {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Spawn* reverse() const override;

private:
    struct Part {
        Ptr<FiniteTimeAction> action;
        bool finished = false;
    };
    std::vector<Part> m_parts;
};

// Runs an action `times` times, restarting it from the node's present state each time.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);   // null for a null action
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

private:
    Ptr<FiniteTimeAction> m_inner;
    unsigned m_times = 1;
    unsigned m_completed = 0;
    bool m_innerRunning = false;
};

// Restarts an interval action each time it ends, carrying over the time past its end; never done.
// It is run on its own (not inside a sequence or a spawn, which need an end).
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);   // null for a null action
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    Ptr<ActionInterval> m_inner;
};

// Runs an action faster (speed > 1) or slower; the speed may change while it runs.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);   // null for a null action
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override;
    Speed* reverse() const override;
    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }

private:
    Ptr<ActionInterval> m_inner;
    float m_speed = 1;
};

}   // namespace engine
