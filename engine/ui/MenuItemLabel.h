#pragma once
#include "engine/ui/MenuItem.h"

namespace engine {

// A button showing a text (any node: a text or bitmap-font label). Its size is the label's; it
// grows a little while pressed and turns grey while disabled. The label is its child.
class MenuItemLabel : public MenuItem {
public:
    static constexpr float kPressedScale = 1.1f;
    static constexpr Color3B kDisabledColor{126, 126, 126};

    static MenuItemLabel* create(Node* label, Ref* target = nullptr, MenuHandler handler = nullptr);
    template <class T>
    static MenuItemLabel* create(Node* label, T* target, void (T::*handler)(Ref*))
    {
        return create(label, static_cast<Ref*>(target), menuHandler(handler));
    }

    void setLabel(Node* label);
    Node* getLabel() const { return m_label; }
    void setDisabledColor(Color3B color);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void describe(NodeDescription& description) const override;

protected:
    MenuItemLabel() = default;
    void updateColor();

    Ptr<Node> m_label;   // also a child
    Color3B m_disabledColor = kDisabledColor;
    Color3B m_enabledColor = Color3B::white();
    float m_scaleBeforePress = 1;
};

}   // namespace engine
