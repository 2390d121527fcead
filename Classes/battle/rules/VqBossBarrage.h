#pragma once
#include <vector>

#include "engine/base/Geometry.h"

// What a boss fires at each visit, chosen by its monster id: one bullet kind fired straight down
// from fixed muzzles, volley after volley every 0.1 s, with a muzzle flash at each muzzle while the
// barrage lasts. The fly boss adds two missiles a second into the barrage.
struct VqBossBarrage {
    enum class Damage { One, BossAttack };   // what each barrage bullet takes from the post

    int bulletId = 0;
    unsigned volleys = 0;
    Damage damage = Damage::BossAttack;
    std::vector<engine::Vec2> muzzles;   // offsets from the boss's position
    bool showsFlashes = false;           // the muzzle-flash picture at every muzzle
    int missileId = 0;                   // 0: no missiles
    std::vector<engine::Vec2> missileMuzzles;
};

// The barrage of boss `monsterId` (12017 fly boss, 12018 panzer, 12019 tank, 12020 UFO); any other
// id fires the tank's.
const VqBossBarrage& vqBossBarrage(int monsterId);

// Where bullets and the line skill strike a boss: 200 x 100 points around its position.
engine::Rect vqBossHitBox(engine::Vec2 position);
// The hit box shows on the 800 x 480 field: shots can reach it.
bool vqBossOnScreen(engine::Vec2 position);
