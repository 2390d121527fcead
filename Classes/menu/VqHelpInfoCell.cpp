/*
 * Swaps the page picture shown by a list row.
 */
#include "menu/VqHelpInfoCell.h"

VqHelpInfoCell* VqHelpInfoCell::create()
{
    return engine::autoreleased(new VqHelpInfoCell());
}

void VqHelpInfoCell::setItem(VqHelpItem* item)
{
    // The picture belongs to the item and may have moved to another row, so only its current
    // parent removes it.
    if (m_pageSprite && m_pageSprite->getParent() == this) removeChild(m_pageSprite);
    m_pageSprite = nullptr;
    m_helpItem = item;
    if (!item) return;
    m_pageSprite = item->getSprite();
    if (!m_pageSprite) return;
    m_pageSprite->setPosition(kPageX, kPageY);
    addChild(m_pageSprite);
}
