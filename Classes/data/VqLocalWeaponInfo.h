#pragma once
#include "data/VqLocalInfo.h"

namespace engine {
class Sprite;
}

// The weapon wrapper: besides its record it builds the weapon's pictures from the record's mResId.
// Each sprite is new and autoreleased; null (and a log line from the sprite) when the picture is missing.
class VqLocalWeaponInfo : public VqLocalInfo<VqLocalWeaponInfo, WEAPON_LOCAL_INFO> {
public:
    engine::Sprite* getWeaponSprite() const;        // res/weapon/<n>/<n>_01.png
    engine::Sprite* getWeaponIconSprite() const;    // res/weapon/<n>/icon_<n>.png
    engine::Sprite* getWeaponSIconSprite() const;   // res/weapon/<n>/sicon_<n>.png
};
