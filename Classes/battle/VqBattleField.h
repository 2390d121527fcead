#pragma once
#include <vector>

#include "battle/VqActorList.h"
#include "battle/VqBulletList.h"
#include "battle/VqFightPhase.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}
struct VqFightStats;
class VqBuff;
class VqBullet;
class VqEffectPool;
class VqGirl;
class VqMap;
class VqMonster;
class VqPlayer;
class VqProp;
class VqSkill;

// The fight as its actors and effects reach it: the layers and lists they live in, the player,
// random points and the obstacle test, freezing the field, and the feedback their deeds give. The
// battle scene is the one fight there is; an actor's test may stand in a small field of its own.
// Actors point at it and never own it.
class VqBattleField {
public:
    // The layers and the lists (each holds one reference to its actors)
    virtual engine::Node* getGameNode() const = 0;   // the battlefield: map, actors, effects
    virtual engine::Node* getUINode() const = 0;     // the HUD over it
    virtual VqMap* getMap() const = 0;
    virtual VqPlayer* getPlayer() const = 0;
    virtual VqActorList<VqMonster>& getMonsterArray() = 0;
    virtual VqBulletList& getBulletArray() = 0;
    virtual VqActorList<VqSkill>& getSkillArray() = 0;
    virtual VqActorList<VqBuff>& getBuffArray() = 0;
    virtual VqActorList<VqProp>& getPropArray() = 0;
    virtual VqActorList<VqGirl>& getGirlArray() = 0;
    virtual VqEffectPool& getEffectPool() = 0;   // the hit sparks and impact sparks that have played

    // What the fight allows now, and what it counts
    virtual bool allows(VqFightAct act) const = 0;
    virtual VqFightStats& getStats() = 0;

    // The field
    virtual engine::Vec2 getRandomPointByRect(const engine::Rect& rect) = 0;   // draws from the fight's stream
    virtual engine::Vec2 getRandomPointByPlayer() = 0;
    virtual bool isPtInPolygon(engine::Vec2 point, const std::vector<engine::Vec2>& polygon) const = 0;
    virtual void stopMonsterMoveAndAttack(bool sparesBosses) = 0;
    virtual void DestroyAllMonsters() = 0;   // a fallen boss's last explosion: the others die with it

    // The finger's line skill, as the line's trail draws it
    virtual engine::Vec2 getTouchPoint() const = 0;
    virtual bool isDrawingLine() const = 0;
    virtual std::vector<engine::Vec2>& getLinePoints() = 0;

    // What the actors' deeds set going
    virtual void pullTrigger() = 0;                   // the held trigger fires the weapon in hand now
    virtual void onPlayerHurt() = 0;                  // the post lost hit points
    virtual void setPlayerScale() = 0;                // the health bar after a change of hit points
    virtual void refreshSkillButtons() = 0;           // after a change of cooldowns
    virtual void addRageForKill(bool headshot) = 0;   // a monster fell: its rage points
    virtual void onRageCutInEnded() = 0;              // the rage cut-in is over: the strikes begin
    virtual void shakeGameNode() = 0;                 // a landing skill shakes the battlefield
    virtual void showDodgeTip() = 0;                  // a monster's blow was dodged
    virtual void showAntiInjuryTip() = 0;             // a monster's blow was absorbed

protected:
    ~VqBattleField() = default;   // actors never delete the fight they point at
};
