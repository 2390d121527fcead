/*
 * Builds a weapon's three pictures: each getter passes the wrapper's record and one path function
 * to a shared helper, which turns mResId into a file name and a sprite.
 */
#include "data/VqLocalWeaponInfo.h"

#include <string>

#include "data/VqResourcePaths.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace {

engine::Sprite* spriteFor(const WEAPON_LOCAL_INFO* info, std::string (*path)(int resId))
{
    // The record stays null until setLocalInfo sets it, so this test must precede info->mResId.
    if (!info) {
        engine::log("VqLocalWeaponInfo: no record for a weapon picture");
        return nullptr;
    }
    return engine::Sprite::create(path(info->mResId));
}

}   // namespace

engine::Sprite* VqLocalWeaponInfo::getWeaponSprite() const
{
    return spriteFor(getLocalInfo(), VqResourcePaths::weaponPicture);
}

engine::Sprite* VqLocalWeaponInfo::getWeaponIconSprite() const
{
    return spriteFor(getLocalInfo(), VqResourcePaths::weaponIcon);
}

engine::Sprite* VqLocalWeaponInfo::getWeaponSIconSprite() const
{
    return spriteFor(getLocalInfo(), VqResourcePaths::weaponSmallIcon);
}
