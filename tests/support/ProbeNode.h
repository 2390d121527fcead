#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

// A node that writes what happens to it into a shared journal ("a enter", "a draw", "a timer"...),
// with hooks to run code from inside those notifications.
class ProbeNode : public engine::Node {
public:
    static ProbeNode* make(std::string name, std::vector<std::string>* journal)
    {
        auto* node = new ProbeNode(std::move(name), journal);
        return engine::autoreleased(node);
    }

    void onEnter() override
    {
        note("enter");
        if (enterHook) enterHook();
        Node::onEnter();
    }
    void onExit() override
    {
        note("exit");
        if (exitHook) exitHook();
        Node::onExit();
    }
    void draw(engine::RenderContext&) override { note("draw"); }
    void update(float) override
    {
        note("update");
        if (timerHook) timerHook();
    }
    void timerA(float)
    {
        note("A");
        if (timerHook) timerHook();
    }
    void timerB(float) { note("B"); }
    void timerC(float) { note("C"); }

    std::function<void()> enterHook, exitHook, timerHook;
    const std::string name;
    bool* destroyed = nullptr;   // set when the node is freed

    ~ProbeNode() override
    {
        if (destroyed) *destroyed = true;
    }

private:
    ProbeNode(std::string n, std::vector<std::string>* journal) : name(std::move(n)), m_journal(journal) {}
    void note(const std::string& what) { m_journal->push_back(name + " " + what); }
    std::vector<std::string>* m_journal;
};

// An interval action that counts its steps and records the progress it was given.
class ProbeAction : public engine::ActionInterval {
public:
    static ProbeAction* make(float duration, std::vector<float>* progress = nullptr)
    {
        auto* action = new ProbeAction(duration, progress);
        return engine::autoreleased(action);
    }
    void step(float dt) override
    {
        ++steps;
        if (stepHook) stepHook();
        ActionInterval::step(dt);
    }
    void update(float t) override
    {
        if (m_progress) m_progress->push_back(t);
    }
    ProbeAction* reverse() const override { return make(m_duration, m_progress); }

    int steps = 0;
    std::function<void()> stepHook;

private:
    ProbeAction(float duration, std::vector<float>* progress) : ActionInterval(duration), m_progress(progress) {}
    std::vector<float>* m_progress;
};
