/*
 * Loads a help page's picture on demand, tries again on the next call if loading failed, and
 * detaches it for reuse in another cell.
 */
#include "menu/VqHelpItem.h"

#include "data/VqResourcePaths.h"

VqHelpItem* VqHelpItem::create()
{
    return engine::autoreleased(new VqHelpItem());
}

engine::Sprite* VqHelpItem::getSprite()
{
    if (!m_pageSprite) m_pageSprite = engine::Sprite::create(VqResourcePaths::helpPage(static_cast<int>(m_page) + 1));
    return m_pageSprite;
}

void VqHelpItem::reset()
{
    if (m_pageSprite && m_pageSprite->getParent()) m_pageSprite->removeFromParentAndCleanup(true);
}
