/*
 * Actors under test reach this object through VqBattleField, while the test reads and changes the
 * same state through the public members. The accessors for lists, pool, stats and line points
 * return references to those members, so an actor's change there is visible to the test at once.
 * Feedback requests either add one to a counter or do nothing, and questions about map, player and
 * touch get fixed answers.
 */
#pragma once
#include <vector>

#include "battle/VqBattleField.h"
#include "battle/VqFightStats.h"
#include "battle/actors/VqBuff.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqGirl.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqProp.h"
#include "battle/actors/VqSkill.h"
#include "battle/fx/VqEffectPool.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

// A fight without a battle scene, for an actor's test: two plain layers, the actor lists, no map
// and no player, a phase the test sets, a fixed random point, and a count of each feedback the
// actors ask for. Add `gameNode()` to the running scene so the actors' timers run.
class StandInField : public VqBattleField {
public:
    StandInField() : m_gameNode(engine::Node::create()), m_uiNode(engine::Node::create()) {}

    engine::Node* getGameNode() const override { return m_gameNode; }
    engine::Node* getUINode() const override { return m_uiNode; }
    // Code run on this field must cope with a null map and a null player.
    VqMap* getMap() const override { return nullptr; }
    VqPlayer* getPlayer() const override { return nullptr; }
    VqActorList<VqMonster>& getMonsterArray() override { return monsters; }
    VqBulletList& getBulletArray() override { return bullets; }
    VqActorList<VqSkill>& getSkillArray() override { return skills; }
    VqActorList<VqBuff>& getBuffArray() override { return buffs; }
    VqActorList<VqProp>& getPropArray() override { return props; }
    VqActorList<VqGirl>& getGirlArray() override { return girls; }
    VqEffectPool& getEffectPool() override { return effects; }

    // The game's own phase rule decides, so a new value in `phase` counts from the next call.
    bool allows(VqFightAct act) const override { return vqPhaseAllows(phase, act); }
    VqFightStats& getStats() override { return stats; }

    // The centre makes the result predictable: x from 100 to 300 and y from 0 to 80 give {200,
    // 40}.
    engine::Vec2 getRandomPointByRect(const engine::Rect& rect) override { return {rect.midX(), rect.midY()}; }
    engine::Vec2 getRandomPointByPlayer() override { return {400, 50}; }
    bool isPtInPolygon(engine::Vec2, const std::vector<engine::Vec2>&) const override { return false; }
    // The flag is ignored: one call with true and one with false leave `frozen` at 2.
    void stopMonsterMoveAndAttack(bool) override { ++frozen; }
    void DestroyAllMonsters() override {}

    engine::Vec2 getTouchPoint() const override { return {}; }
    bool isDrawingLine() const override { return false; }
    std::vector<engine::Vec2>& getLinePoints() override { return linePoints; }

    void pullTrigger() override { ++pulls; }
    void onPlayerHurt() override {}
    void setPlayerScale() override {}
    void refreshSkillButtons() override {}
    void addRageForKill(bool) override { ++rageKills; }
    void onRageCutInEnded() override {}
    void shakeGameNode() override { ++shakes; }
    void showDodgeTip() override {}
    void showAntiInjuryTip() override {}

    VqFightPhase phase = VqFightPhase::Running;
    VqActorList<VqMonster> monsters;
    VqBulletList bullets;
    VqActorList<VqSkill> skills;
    VqActorList<VqBuff> buffs;
    VqEffectPool effects;
    VqActorList<VqProp> props;
    VqActorList<VqGirl> girls;
    VqFightStats stats;
    std::vector<engine::Vec2> linePoints;
    // Nothing in the class resets these, so a test with several stages must compare against
    // earlier values.
    int pulls = 0, rageKills = 0, shakes = 0, frozen = 0;

private:
    engine::Ptr<engine::Node> m_gameNode, m_uiNode;
};
