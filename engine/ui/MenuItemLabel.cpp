/*
 * Makes a button out of a single label node, which becomes a child and gives the item its size.
 * Pressing scales the whole item, while enabling and disabling recolour the label.
 */
#include "engine/ui/MenuItemLabel.h"

#include "engine/scene/NodeDescription.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, MenuHandler handler)
{
    MenuItemLabel* item = autoreleased(new MenuItemLabel());
    item->setLabel(label);
    item->setTarget(target, handler);
    return item;
}

void MenuItemLabel::setLabel(Node* label)
{
    // Setting the same label again must stop here: on a disabled item it wears the disabled
    // colour, which would be read below as the enabled one.
    if (m_label.get() == label) return;
    if (m_label) removeChild(m_label, true);
    m_label = label;
    setContentSize(label ? label->getContentSize() : Size());
    if (!label) return;
    m_enabledColor = label->getColor();
    label->setAnchorPoint({0, 0});
    label->setPosition(0, 0);
    addChild(label);
    updateColor();
}

void MenuItemLabel::setDisabledColor(Color3B color)
{
    m_disabledColor = color;
    updateColor();
}

void MenuItemLabel::selected()
{
    // A repeated call would save the already pressed scale as the one to restore.
    if (!m_enabled || m_selected) return;
    MenuItem::selected();
    m_scaleBeforePress = getScale();
    setScale(m_scaleBeforePress * kPressedScale);
}

void MenuItemLabel::unselected()
{
    if (!m_selected) return;
    MenuItem::unselected();
    setScale(m_scaleBeforePress);
}

void MenuItemLabel::setEnabled(bool enabled)
{
    // Ends a press in progress, so the disabled item does not stay at its pressed scale.
    if (!enabled) unselected();
    MenuItem::setEnabled(enabled);
    updateColor();
}

void MenuItemLabel::updateColor()
{
    if (m_label) m_label->setColor(m_enabled ? m_enabledColor : m_disabledColor);
}

void MenuItemLabel::describe(NodeDescription& description) const
{
    MenuItem::describe(description);
    if (!m_label) return;
    // The label fills a separate description, so only its text reaches the item's own.
    NodeDescription text;
    m_label->describe(text);
    description.text = text.text;
}

}   // namespace engine
