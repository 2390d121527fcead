#pragma once
#include "data/VqLocalWeaponInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}   // namespace engine

// The gun in the player's hand: the picture of the weapon record in hand, its present fire
// interval, its muzzle flash and the speech-bubble label the scene shows. Owns its pictures and the
// label (which the scene places in the battlefield); a child of the player.
class VqWeapon : public engine::Node {
public:
    static VqWeapon* createWeapon();
    bool init() override;   // holds weapon 10002

    bool changeWeaponById(unsigned weaponId);   // false (weapon kept) for an id without a record
    VqLocalWeaponInfo* getLocalInfo() const { return m_localInfo; }
    engine::Sprite* getWeaponSprite() const { return m_weaponSprite; }
    engine::Sprite* getFireSprite() const { return m_fireSprite; }
    engine::Label* getDialogueLabel() const { return m_dialogueLabel; }
    float getFireInterval() const { return m_fireInterval; }
    void setFireInterval(float seconds) { m_fireInterval = seconds; }
    void tintPicture(engine::Color3B color);   // the gun's picture only (Node::setColor would tint the node)

private:
    VqWeapon() = default;

    float m_fireInterval = 0.2f;
    engine::Ptr<engine::Label> m_dialogueLabel;
    engine::Ptr<engine::Sprite> m_fireSprite;
    engine::Ptr<VqLocalWeaponInfo> m_localInfo;
    engine::Ptr<engine::Sprite> m_weaponSprite;
};
