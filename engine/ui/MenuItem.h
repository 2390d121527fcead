#pragma once
#include <string>

#include "engine/scene/Node.h"

namespace engine {

// A button's handler: a member function of its target, called with the item as sender.
using MenuHandler = void (Ref::*)(Ref* sender);

template <class T>
MenuHandler menuHandler(void (T::*handler)(Ref*))
{
    return static_cast<MenuHandler>(handler);
}

// One button of a Menu. Points at its target (the screen that owns the menu) without retaining it,
// since the target owns the item through the tree. Anchored at its centre.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(Ref* target, MenuHandler handler);

    // Handler
    template <class T>
    void setTarget(T* target, void (T::*handler)(Ref*))
    {
        setTarget(static_cast<Ref*>(target), menuHandler(handler));
    }
    void setTarget(Ref* target, MenuHandler handler);
    Ref* getTarget() const { return m_target; }
    MenuHandler getHandler() const { return m_handler; }
    void setSelectorName(const std::string& name) { m_selectorName = name; }   // shown by tree dumps
    const std::string& getSelectorName() const { return m_selectorName; }
    virtual void activate();   // calls the handler when enabled

    // State
    virtual void selected();   // pressed look while a finger is on it
    virtual void unselected();
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    Rect rect() const;   // the item's box in its menu's space
    void describe(NodeDescription& description) const override;

protected:
    MenuItem();

    Ref* m_target = nullptr;
    MenuHandler m_handler = nullptr;
    std::string m_selectorName;
    bool m_selected = false;
    bool m_enabled = true;
};

}   // namespace engine
