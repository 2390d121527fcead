#pragma once
#include "data/VqLocalInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class VqBattleField;

// An area of effect on the battlefield: the player's strikes and bomb, blasts, line hits, rage
// strikes, and what monsters throw at the player. Plays its effect (and lives as long as it when it
// hurts monsters), may fly to a target and shake the battlefield on landing, and offers a reach
// test. Owns its picture; points at the scene, whose skill list holds it until it removes itself.
class VqSkill : public engine::Node {
public:
    static constexpr int kTargetMonsters = 1;
    static constexpr int kTargetPlayer = 2;

    static VqSkill* createSkill(VqBattleField* scene, int skillId);
    virtual bool init(VqBattleField* scene, int skillId);

    bool collide(engine::Vec2 point) const;           // truncated distance within mRange
    bool hurtsMonstersAt(engine::Vec2 point) const;   // armed, aimed at monsters and props, and in reach
    void moveToTarget(engine::Vec2 point, float duration);
    void shakeMap();
    void update(float dt) override;   // counts the arming time down
    void destroy();
    static bool analysisSkillCondition(float elapsed, unsigned threshold);

    VqLocalSkillInfo* getLocalInfo() const { return m_localInfo; }
    int getSkillId() const;   // its record's id, 0 without one
    engine::Sprite* getSkillSprite() const { return m_skillSprite; }   // the effect's, or what a monster throws
    void setArmTime(float seconds) { m_armTime = seconds; }
    int getAttack() const { return m_attack; }   // damage per frame: the record's, unless the caster raised it
    void setAttack(int damage) { m_attack = damage; }
    void setLifetime(float seconds);   // outlasts its effect, which repeats until then
    bool isArmed() const { return m_armTime <= 0; }
    bool isGone() const { return m_gone; }

private:
    VqSkill() = default;

    engine::Ptr<engine::Sprite> m_skillSprite;
    VqBattleField* m_gameScene = nullptr;
    float m_armTime = 0;
    int m_attack = 0;
    engine::Ptr<VqLocalSkillInfo> m_localInfo;
    bool m_gone = false;
};
