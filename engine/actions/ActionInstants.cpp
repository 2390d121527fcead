/*
 * Changes a node or calls back in a single update(), ignoring the progress value. That call comes
 * from ActionInstant::step() or straight from a composite, so the effects live in update() and not
 * in step(). The values are stored at creation, while the node is the one given at the start; the
 * node-changing actions do nothing once stop() has cleared it.
 */
#include "engine/actions/ActionInstants.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

Place* Place::create(Vec2 position)
{
    auto* action = new Place();
    action->m_position = position;
    return autoreleased(action);
}

void Place::update(float)
{
    if (m_target) m_target->setPosition(m_position);
}

// The node's earlier position is not recorded, so there is nothing to go back to and the copy
// places it at the same spot.
Place* Place::reverse() const
{
    return create(m_position);
}

Show* Show::create()
{
    return autoreleased(new Show());
}

void Show::update(float)
{
    if (m_target) m_target->setVisible(true);
}

ActionInstant* Show::reverse() const
{
    return Hide::create();
}

Hide* Hide::create()
{
    return autoreleased(new Hide());
}

void Hide::update(float)
{
    if (m_target) m_target->setVisible(false);
}

ActionInstant* Hide::reverse() const
{
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create()
{
    return autoreleased(new ToggleVisibility());
}

void ToggleVisibility::update(float)
{
    // The state is read when the action fires, so two toggles cancel out and the action serves as
    // its own reverse.
    if (m_target) m_target->setVisible(!m_target->isVisible());
}

ToggleVisibility* ToggleVisibility::reverse() const
{
    return create();
}

FlipX* FlipX::create(bool flip)
{
    auto* action = new FlipX();
    action->m_flip = flip;
    return autoreleased(action);
}

void FlipX::update(float)
{
    // The cast also yields null for a null target, so one test covers both cases. The flip is set
    // outright, not toggled.
    if (auto* sprite = dynamic_cast<Sprite*>(m_target)) sprite->setFlipX(m_flip);
}

FlipX* FlipX::reverse() const
{
    return create(!m_flip);
}

CallFunc* CallFunc::create(std::function<void()> callback)
{
    // Nothing is retained here, so whatever the callback captures by pointer must outlive the
    // action.
    return create(nullptr, std::move(callback));
}

// The retained object is kept beside the callback because the member-function form captures it as
// a plain pointer.
CallFunc* CallFunc::create(Ref* retained, std::function<void()> callback)
{
    auto* action = new CallFunc();
    action->m_retained = retained;
    action->m_callback = std::move(callback);
    return autoreleased(action);
}

void CallFunc::update(float)
{
    // Calling an empty std::function would throw, so an action without a callback just passes.
    if (m_callback) m_callback();
}

CallFunc* CallFunc::reverse() const
{
    return create(m_retained.get(), m_callback);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback)
{
    return create(nullptr, std::move(callback));
}

CallFuncN* CallFuncN::create(Ref* retained, std::function<void(Node*)> callback)
{
    auto* action = new CallFuncN();
    action->m_retained = retained;
    action->m_callback = std::move(callback);
    return autoreleased(action);
}

void CallFuncN::update(float)
{
    if (m_callback) m_callback(m_target);
}

CallFuncN* CallFuncN::reverse() const
{
    return create(m_retained.get(), m_callback);
}

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> callback, void* data)
{
    return create(nullptr, std::move(callback), data);
}

CallFuncND* CallFuncND::create(Ref* retained, std::function<void(Node*, void*)> callback, void* data)
{
    auto* action = new CallFuncND();
    action->m_retained = retained;
    action->m_callback = std::move(callback);
    action->m_data = data;
    return autoreleased(action);
}

void CallFuncND::update(float)
{
    // The data pointer is handed on untouched and must stay valid until this call; reverse()
    // passes on the same pointer.
    if (m_callback) m_callback(m_target, m_data);
}

CallFuncND* CallFuncND::reverse() const
{
    return create(m_retained.get(), m_callback, m_data);
}

}   // namespace engine
