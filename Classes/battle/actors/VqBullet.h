#pragma once
#include "data/VqLocalInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class VqBattleField;

// One projectile: flies straight at its record's speed, turned along its heading, and leaves at the
// screen edge or inside an obstacle. Kinds follow the record: ordinary, explosive (a blast on a hit
// or an obstacle), beam (passes through everything; tested with the beam test) and scatter pellet
// (shows 60 points out, vanishes 0.1 s later, never consumed by a hit). Owns its picture; points at
// the scene, whose bullet list holds it until it removes itself, and which it tells of its moves.
class VqBullet : public engine::Node {
public:
    static constexpr int kOwnerPlayer = 0;
    static constexpr int kOwnerMonster = 1;

    static VqBullet* createBullet(VqBattleField* scene, int bulletId);
    virtual bool init(VqBattleField* scene, int bulletId);

    void setSinCos(double sin, double cos);
    float updatePtDir();                                      // turns the picture along the heading; the rotation
    void update(float dt) override;                           // ordinary, explosive, beam and monster bullets
    void updateSanDan(float dt);                              // scatter pellets
    bool collide(const engine::Rect& rect) const;             // getHitRect() meets it
    engine::Rect getHitRect() const;                          // the picture's rectangle, rotation ignored
    bool collide(engine::Vec2 point, unsigned width) const;   // the beam test
    bool isCollideWithObstacle();                             // inside an obstacle: shows the impact
    void addSpecilEff();                                      // explosive bullets: the blast
    void destroy();                                           // leaves list and layer (pellets ignore it)
    void sanDestroy();                                        // removes a pellet

    int getAttackValue() const { return m_attackValue; }
    void setAttackValue(int value) { m_attackValue = value; }
    void showCritical();   // a critical shot flies red-hot
    bool isCritical() const { return m_isCritical; }
    int getOwner() const { return m_owner; }
    void setOwner(int owner) { m_owner = owner; }
    double getSin() const { return m_sin; }
    double getCos() const { return m_cos; }
    VqLocalBulletInfo* getLocalInfo() const { return m_localInfo; }
    bool isBeam() const;
    bool isScatter() const;
    bool isExplosive() const;
    bool isGone() const { return m_gone; }   // removed from the fight; a walk skips it
    void markAsShot() { m_isShot = true; }   // fired by the soldier: its first hit counts in the fight's statistics
    void noteHit();                          // it struck a monster

private:
    VqBullet() = default;
    void showSpark();   // the impact spark, just above the bullet
    void addTracer();   // shown larger, with a bright streak behind it
    bool hitProps();    // every standing prop it is in takes its attack; whether any did

    double m_sin = 1;
    double m_cos = 0;
    engine::Ptr<engine::Sprite> m_bulletRes;
    VqBattleField* m_gameScene = nullptr;
    int m_owner = kOwnerPlayer;
    int m_attackValue = 0;
    engine::Ptr<VqLocalBulletInfo> m_localInfo;
    bool m_gone = false;
    bool m_isShot = false;
    bool m_hasHit = false;
    bool m_isCritical = false;
    engine::Ptr<engine::Sprite> m_tracer;   // the streak behind it: only seen, never collides
};
