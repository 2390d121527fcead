/*
 * Keeps one constant barrage per boss and picks between them by monster id. The returned
 * references point at these file-level constants, so callers share them rather than own a copy.
 * The on-screen test is built on the same hit box that shots are tested against, so the two change
 * together.
 */
#include "battle/rules/VqBossBarrage.h"

namespace {

const VqBossBarrage kFlyBoss{10117, 20,    VqBossBarrage::Damage::One, {{-37, -80}, {-45, -80}, {37, -80}, {45, -80}},
                             true,  10106, {{-58, -68}, {58, -68}}};
const VqBossBarrage kPanzer{10118, 20, VqBossBarrage::Damage::BossAttack, {{-31, -52}, {31, -52}}, true, 0, {}};
const VqBossBarrage kTank{10119, 5, VqBossBarrage::Damage::BossAttack, {{0, -92}}, false, 0, {}};
const VqBossBarrage kUfo{10120, 20, VqBossBarrage::Damage::BossAttack, {{-55, -118}, {55, -118}}, true, 0, {}};

constexpr float kBoxHalfWidth = 100, kBoxHalfHeight = 50;
constexpr engine::Rect kField{0, 0, 800, 480};

}   // namespace

const VqBossBarrage& vqBossBarrage(int monsterId)
{
    switch (monsterId) {
    case 12017: return kFlyBoss;
    case 12018: return kPanzer;
    case 12020: return kUfo;
    // The tank's own id, 12019, has no case and is served here.
    default: return kTank;
    }
}

engine::Rect vqBossHitBox(engine::Vec2 position)
{
    // The rectangle takes a corner and a size: position (400, 240) gives corner (300, 190) and
    // size 200 by 100.
    return {position.x - kBoxHalfWidth, position.y - kBoxHalfHeight, 2 * kBoxHalfWidth, 2 * kBoxHalfHeight};
}

bool vqBossOnScreen(engine::Vec2 position)
{
    // At x = -100 the box's right edge is exactly 0, so the boss counts as off the field; at x =
    // -99 it is on it.
    const engine::Rect box = vqBossHitBox(position);
    // Touching the edge is not enough: a bullet leaves the field at its edge.
    return box.minY() < kField.maxY() && box.maxY() > kField.minY() && box.minX() < kField.maxX() && box.maxX() > kField.minX();
}
