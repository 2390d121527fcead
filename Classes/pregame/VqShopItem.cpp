/*
 * Loads a shop row's pictures on first request, keeps them for later ones and detaches them before
 * other entries replace them.
 */
#include "pregame/VqShopItem.h"

#include "data/VqResourcePaths.h"

VqShopItem* VqShopItem::create()
{
    return engine::autoreleased(new VqShopItem());
}

void VqShopItem::setDInfo(VqLocalShopInfo* first, VqLocalShopInfo* second)
{
    // Must run before the pointers are cleared, since reset() finds the shown pictures through
    // them.
    reset();
    m_oneGoods = first;
    m_twoGoods = second;
    m_oneSprite = nullptr;
    m_twoSprite = nullptr;
}

engine::Sprite* VqShopItem::getOneSprite()
{
    return pictureOf(m_oneGoods, m_oneSprite);
}

engine::Sprite* VqShopItem::getTwoSprite()
{
    return pictureOf(m_twoGoods, m_twoSprite);
}

engine::Sprite* VqShopItem::pictureOf(VqLocalShopInfo* goods, engine::Ptr<engine::Sprite>& kept)
{
    if (!goods || !goods->getLocalInfo()) return nullptr;
    // A failed load leaves kept null, so the next request tries again.
    if (!kept) kept = engine::Sprite::create(VqResourcePaths::shopPicture(goods->getLocalInfo()->mResId));
    return kept;
}

void VqShopItem::reset()
{
    for (engine::Sprite* picture : {m_oneSprite.get(), m_twoSprite.get()})
        if (picture && picture->getParent()) picture->removeFromParentAndCleanup(true);
}
