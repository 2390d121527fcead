/*
 * Joins a weapon record with the profile's answers about it and makes the row's pictures when they
 * are first asked for. setLocalEquipInfo has to come first, because without a record the getters
 * have nothing to build from and return null. The flags are a snapshot taken in that call, so a
 * later change in the profile shows only after another call.
 */
#include "pregame/AllEquipItem.h"

#include <algorithm>
#include <cstdio>

#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqCodeTexts.h"
#include "data/VqTexts.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

AllEquipItem* AllEquipItem::create()
{
    return engine::autoreleased(new AllEquipItem());
}

void AllEquipItem::setLocalEquipInfo(VqLocalWeaponInfo* info)
{
    m_localEquipInfo = info;
    VqPlayerInfo* profile = VqDBManager::sharedDBManager()->getPlayerInfo();
    // Without a record or a profile the flags keep their earlier values, which are false on a new
    // item.
    if (!info || !info->getLocalInfo() || !profile) return;
    const unsigned id = static_cast<unsigned>(info->getLocalInfo()->mId);
    m_canUse = profile->isUseWeaponById(id);
    m_canEquip = profile->isEquipWeaponById(id);
    m_isOpen = profile->isOpenWeaponById(id);
    // Reaching an area gives the player its weapons for good.
    if (m_isOpen) {
        const std::vector<uint32_t>& bought = profile->getLocalInfo()->mBuyWeapons;
        // The search keeps a weapon already in the list from being bought again each time its item
        // is set up.
        if (std::find(bought.begin(), bought.end(), id) == bought.end()) profile->buyWeapon(id);
        // The flag was read before the purchase above, so it is corrected here.
        m_canUse = true;
    }
}

engine::Sprite* AllEquipItem::getEquipIcon()
{
    if (!m_equipIcon && m_localEquipInfo && m_localEquipInfo->getLocalInfo())
        m_equipIcon = engine::Sprite::create(VqResourcePaths::weaponSmallIcon(m_localEquipInfo->getLocalInfo()->mResId));
    return m_equipIcon;
}

engine::Sprite* AllEquipItem::getEquipNameSprite()
{
    if (!m_nameSprite && m_localEquipInfo && m_localEquipInfo->getLocalInfo()) {
        m_nameSprite = engine::Sprite::create(VqResourcePaths::weaponName(m_localEquipInfo->getLocalInfo()->mNameResId));
        if (m_nameSprite) m_nameSprite->setAnchorPoint({0, 0});
    }
    return m_nameSprite;
}

engine::Label* AllEquipItem::getOpenLabel()
{
    // A label made earlier is returned even if the weapon has opened since; an open weapon without
    // one gives null.
    if (m_openLabel || m_isOpen || !m_localEquipInfo || !m_localEquipInfo->getLocalInfo()) return m_openLabel;
    std::string area;
    VqLocalSceneInfo* scene = VqDBManager::sharedDBManager()->getLocalSceneInfoById(m_localEquipInfo->getLocalInfo()->mOpenSceneId);
    const VqTexts& texts = *VqTexts::shared();
    if (scene && scene->getLocalInfo()) area = texts.tableText("scene", scene->getLocalInfo()->mId, "mName", scene->getLocalInfo()->mName);
    char text[160];
    // The text from the table is itself the format and receives the area name, which stays empty
    // for an unknown scene.
    std::snprintf(text, sizeof text, texts.codeText(VqCodeTexts::kOpensInArea).c_str(), area.c_str());
    m_openLabel = engine::Label::create(text, "Arial", kOpenLabelFontSize);
    if (m_openLabel) {
        m_openLabel->setAnchorPoint({1, 0});   // placed by its right end, inside the row's rim
        m_openLabel->setColor(engine::Color3B::white());
    }
    return m_openLabel;
}

void AllEquipItem::resetAllNode()
{
    // The item's own references keep the pictures alive after their parent lets go, so another
    // cell can take them.
    for (engine::Node* piece : {static_cast<engine::Node*>(m_equipIcon.get()), static_cast<engine::Node*>(m_nameSprite.get()),
                                static_cast<engine::Node*>(m_openLabel.get())})
        if (piece && piece->getParent()) piece->removeFromParentAndCleanup(true);
}
