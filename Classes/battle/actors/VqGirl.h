#pragma once
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class VqBattleField;

// The ally: parachutes onto her place on the field halfway through the waves, fires bursts of four
// bullets every 0.16 s for ten seconds, turning to a new firing pose every second, then says
// farewell and leaves in a puff of smoke. Her bullets are the player's. Owns her pictures; points
// at the scene, whose girl list holds her until she leaves it.
class VqGirl : public engine::Node {
public:
    static constexpr int kShootingPose = 3;   // the pose she lands in: firing level
    static constexpr float kShootingSeconds = 10.0f;
    static constexpr float kFarewellSeconds = 2.2f;

    static VqGirl* createGirl(VqBattleField* scene);
    virtual bool init(VqBattleField* scene);

    void setFacing(int destion) { m_facing = destion; }   // 0 faces right, any other value left
    void activate();                                      // the parachute onto her present position
    void beginShoot();
    void updateBullet(float dt);                 // the burst rhythm, every frame
    void updateNextBullet(float dt);             // one bullet of a burst
    void addBullet(engine::Vec2 muzzleOffset);   // one bullet from the muzzle of the present pose
    void updateGirlDir(float dt);                // a new pose, every second
    void destroy();                              // the farewell
    void updateResumeEff(float dt);              // the greeting is over
    void updateResumeEffEx(float dt);            // the farewell is over: she leaves

    bool isShooting() const { return m_isShooting; }
    bool facesRight() const { return m_facing == 0; }
    int getPose() const { return m_pose; }
    float getSin() const { return m_sin; }
    float getCos() const { return m_cos; }
    bool isGone() const { return m_gone; }

private:
    VqGirl() = default;
    void aimForPose();
    bool mayFire();   // the fight lets her fire; else her burst stops
    engine::Vec2 muzzleOffset() const;

    bool m_canGreet = true;
    bool m_canLeave = true;
    bool m_isShooting = false;
    int m_burstLeft = 0;
    float m_burstTimer = 0;
    engine::Ptr<engine::Sprite> m_fireSprite;
    float m_sin = 0;
    float m_cos = 0;
    VqBattleField* m_gameScene = nullptr;
    engine::Ptr<engine::Sprite> m_girlSprite;
    engine::Ptr<engine::Sprite> m_parachuteSprite;
    int m_facing = 0;
    int m_pose = kShootingPose;
    engine::Vec2 m_standPoint;
    engine::Ptr<engine::Sprite> m_haloSprite;
    bool m_gone = false;
};
