#pragma once
#include "data/VqLocalInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class VqBattleField;

// A destructible object of the map, an explosive barrel or crate: it comes down under a parachute,
// stands until bullets, skills or a neighbour's blast wear its hit points down, then explodes,
// hurting every monster and standing prop within its blast for 0.1 s. Owns its pictures; points at
// the scene, whose prop list holds it until it removes itself.
class VqProp : public engine::Node {
public:
    enum State { kDropping = -1, kStanding = 0, kExploding = 1 };
    static constexpr int kHitPoints = 5;
    static constexpr float kBlastSeconds = 0.1f;

    static VqProp* createProp();
    bool init() override;
    void setGameScene(VqBattleField* scene) { m_gameScene = scene; }
    void setLocalInfo(VqLocalProInfo* info);   // the record, and its picture

    void doEffect();                                    // the drop onto the prop's present position
    void downOver();                                    // landed: standing, can be hit
    void update(float dt) override;                     // standing: skills and neighbours' blasts
    void beAttacked(int damage);                        // only a standing prop is hurt; explodes at 0
    bool collide(engine::Vec2 point) const;             // standing, and its picture contains the point
    bool collideWithEffect(engine::Vec2 point) const;   // exploding, and the point within its blast
    void destory();

    VqLocalProInfo* getLocalInfo() const { return m_localInfo; }
    int getState() const { return m_state; }
    engine::Vec2 getLandPoint() const { return m_landPoint; }
    bool isStanding() const { return m_state == kStanding; }
    int getHp() const { return m_hp; }
    bool isGone() const { return m_gone; }

private:
    VqProp() = default;
    void destoryLater(float dt);

    int m_state = kDropping;
    engine::Ptr<VqLocalProInfo> m_localInfo;
    engine::Ptr<engine::Sprite> m_propSprite;
    engine::Ptr<engine::Sprite> m_parachuteSprite;
    VqBattleField* m_gameScene = nullptr;
    engine::Vec2 m_landPoint;
    int m_hp = kHitPoints;
    bool m_gone = false;
};
