#pragma once
#include <memory>

namespace engine {

class Action;
class Node;

// Steps the running actions of every target once per tick. Retains each action while it runs and
// its target while it has actions; an action added during a tick is first stepped on the next.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    // Plays an action that runs on `target` again from its start, in its place among the target's
    // actions (first stepped on the next tick, as an added one); one that does not run is added.
    void restartAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}   // namespace engine
