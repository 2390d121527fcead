#include "data/VqLocalWeaponInfo.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace {

engine::Sprite* spriteFor(const WEAPON_LOCAL_INFO* info, const char* pattern)
{
    if (!info) {
        engine::log("VqLocalWeaponInfo: no record for a weapon picture");
        return nullptr;
    }
    char path[96];
    std::snprintf(path, sizeof path, pattern, info->mResId, info->mResId);
    return engine::Sprite::create(path);
}

} // namespace

engine::Sprite* VqLocalWeaponInfo::getWeaponSprite() const
{
    return spriteFor(getLocalInfo(), "res/weapon/%d/%d_01.png");
}

engine::Sprite* VqLocalWeaponInfo::getWeaponIconSprite() const
{
    return spriteFor(getLocalInfo(), "res/weapon/%d/icon_%d.png");
}

engine::Sprite* VqLocalWeaponInfo::getWeaponSIconSprite() const
{
    return spriteFor(getLocalInfo(), "res/weapon/%d/sicon_%d.png");
}
