/*
 * Keeps a button's state and calls its target's handler on activation. Here selecting and enabling
 * only set flags; a subclass overrides them to change the look.
 */
#include "engine/ui/MenuItem.h"

#include "engine/scene/NodeDescription.h"

namespace engine {

MenuItem* MenuItem::create()
{
    return autoreleased(new MenuItem());
}

MenuItem* MenuItem::create(Ref* target, MenuHandler handler)
{
    MenuItem* item = create();
    item->setTarget(target, handler);
    return item;
}

MenuItem::MenuItem()
{
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::setTarget(Ref* target, MenuHandler handler)
{
    m_target = target;
    m_handler = handler;
}

// An item without a target or handler can still be pressed; activating it simply does nothing.
void MenuItem::activate()
{
    if (!m_enabled || !m_target || !m_handler) return;
    // The handler may close the screen that holds this item; keep the item alive until it returns.
    Ptr<MenuItem> keepAlive(this);
    (m_target->*m_handler)(this);
}

void MenuItem::selected()
{
    m_selected = true;
}

void MenuItem::unselected()
{
    m_selected = false;
}

void MenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

Rect MenuItem::rect() const
{
    return boundingBox();
}

void MenuItem::describe(NodeDescription& description) const
{
    Node::describe(description);
    // With no name set, the selector stays as Node::describe left it.
    if (!m_selectorName.empty()) description.selector = m_selectorName;
    description.enabled = m_enabled;
}

}   // namespace engine
