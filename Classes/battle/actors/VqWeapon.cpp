#include "battle/actors/VqWeapon.h"

#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/VqCreate.h"

namespace {
// Whatever the profile says, a new weapon holds the standard rifle; the scene then puts the
// equipped one in hand.
constexpr unsigned kStartWeapon = 10002;
constexpr int kFlashZOrder = 1;
constexpr float kFlashAboveMuzzle = 16;
constexpr const char* kDialogueText = "pa pa...";   // until the weapon's own line is shown
constexpr float kDialogueFontSize = 24;

// The picture of a weapon record; an empty sprite stands in for a missing picture.
engine::Sprite* pictureOf(VqLocalWeaponInfo* info)
{
    engine::Sprite* sprite = info ? info->getWeaponSprite() : nullptr;
    return sprite ? sprite : engine::Sprite::create();
}
}   // namespace

VqWeapon* VqWeapon::createWeapon()
{
    return vqCreate(new VqWeapon());
}

bool VqWeapon::init()
{
    m_localInfo = VqDBManager::sharedDBManager()->getLocalWeaponInfoById(int(kStartWeapon));
    m_weaponSprite = pictureOf(m_localInfo);
    addChild(m_weaponSprite);
    if (m_localInfo && m_localInfo->getLocalInfo()) m_fireInterval = m_localInfo->getLocalInfo()->mFireInterval;
    m_dialogueLabel = engine::Label::create(kDialogueText, engine::Label::defaultFontFile(), kDialogueFontSize);
    m_fireSprite = engine::Sprite::create(VqResourcePaths::kMuzzleFlash);
    if (!m_fireSprite) m_fireSprite = engine::Sprite::create();
    addChild(m_fireSprite, kFlashZOrder);
    m_fireSprite->setPosition(0, m_weaponSprite->getContentSize().height / 2 + kFlashAboveMuzzle);
    m_fireSprite->setVisible(false);
    return true;
}

bool VqWeapon::changeWeaponById(unsigned weaponId)
{
    VqLocalWeaponInfo* info = VqDBManager::sharedDBManager()->getLocalWeaponInfoById(int(weaponId));
    if (!info) return false;
    m_localInfo = info;
    if (m_weaponSprite) removeChild(m_weaponSprite, true);
    m_weaponSprite = pictureOf(info);
    addChild(m_weaponSprite, 0);
    return true;
}

void VqWeapon::tintPicture(engine::Color3B color)
{
    if (m_weaponSprite) m_weaponSprite->setColor(color);
}
