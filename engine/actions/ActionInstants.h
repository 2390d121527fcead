#pragma once
#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"

namespace engine {

// Instant actions: each does its one thing on its first step (or, inside a sequence, exactly when
// the sequence reaches it). All create() functions return autoreleased actions.

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    void update(float t) override;
    Place* reverse() const override;

private:
    Vec2 m_position;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    ActionInstant* reverse() const override;   // a Hide
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    ActionInstant* reverse() const override;   // a Show
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* reverse() const override;
};

// Mirrors a sprite's picture; does nothing on other nodes.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    void update(float t) override;
    FlipX* reverse() const override;   // the opposite flip
private:
    bool m_flip = false;
};

// Calls back into the game. The member-function forms retain their target object until the
// action is destroyed, so a callback never lands on a freed object; the node the action runs on
// is only pointed at.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);
    template <class T, class U>
    static CallFunc* create(T* target, void (U::*callback)())
    {
        return create(target, [target, callback]() { (target->*callback)(); });
    }
    void update(float t) override;
    CallFunc* reverse() const override;   // the same call

protected:
    static CallFunc* create(Ref* retained, std::function<void()> callback);
    Ptr<Ref> m_retained;
    std::function<void()> m_callback;
};

// Calls back with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> callback);
    template <class T, class U>
    static CallFuncN* create(T* target, void (U::*callback)(Node*))
    {
        return create(target, [target, callback](Node* node) { (target->*callback)(node); });
    }
    void update(float t) override;
    CallFuncN* reverse() const override;

protected:
    static CallFuncN* create(Ref* retained, std::function<void(Node*)> callback);
    Ptr<Ref> m_retained;
    std::function<void(Node*)> m_callback;
};

// Calls back with the node and a pointer the caller chose (not owned).
class CallFuncND : public ActionInstant {
public:
    template <class T, class U>
    static CallFuncND* create(T* target, void (U::*callback)(Node*, void*), void* data)
    {
        return create(
            target, [target, callback](Node* node, void* d) { (target->*callback)(node, d); }, data);
    }
    static CallFuncND* create(std::function<void(Node*, void*)> callback, void* data);
    void update(float t) override;
    CallFuncND* reverse() const override;

protected:
    static CallFuncND* create(Ref* retained, std::function<void(Node*, void*)> callback, void* data);
    Ptr<Ref> m_retained;
    std::function<void(Node*, void*)> m_callback;
    void* m_data = nullptr;
};

}   // namespace engine
