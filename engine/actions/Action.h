#pragma once
#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of every timed action. An action is run on one target node by the action manager, which
// retains it while it runs; the action only points at its target.
//
// Timing: an interval action of duration D run on a node is stepped from the next tick on, each
// step adding the tick's dt, and is done after D seconds (60 ticks for 1 s at 60 ticks per second);
// update(t) receives the progress t in [0, 1].
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();   // the target is forgotten; the manager drops the action
    virtual bool isDone() const { return true; }
    virtual void step(float dt) {}
    virtual void update(float t) {}
    // A new autoreleased action doing the opposite (moves back, fades the other way...);
    // actions without an opposite return a copy of themselves.
    virtual Action* reverse() const = 0;

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

// An action with a duration; instant actions have duration 0.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    FiniteTimeAction* reverse() const override = 0;

protected:
    float m_duration = 0;
};

// Happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* reverse() const override = 0;

private:
    bool m_done = false;
};

// Runs over its duration; elapsed time accumulates from the first step on.
class ActionInterval : public FiniteTimeAction {
public:
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return m_elapsed; }
    ActionInterval* reverse() const override = 0;

protected:
    explicit ActionInterval(float duration = 0) { m_duration = duration; }
    float m_elapsed = 0;
};

}   // namespace engine
