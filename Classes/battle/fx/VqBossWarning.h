#pragma once
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class VqPostAlarm;

// A boss on its way: a warning band across the top of the field blinks and the screen's edge pulses
// red while it comes down, and when it first reaches its place the battlefield's picture shakes.
// Owns its pictures; points at the boss it announces and at the post's alarm, whose shake it
// borrows (both kept until the show ends, when it removes itself). Cosmetic only: it reads the
// boss's place and changes nothing the fight reads.
class VqBossWarning : public engine::Node {
public:
    static VqBossWarning* create(engine::Node* boss, VqPostAlarm* alarm);
    bool init(engine::Node* boss, VqPostAlarm* alarm);

    void update(float dt) override;

private:
    VqBossWarning() = default;
    void blink(engine::Node* picture, int times, unsigned char brightest);

    engine::Ptr<engine::Node> m_boss;
    engine::Ptr<VqPostAlarm> m_alarm;
    float m_age = 0;
    bool m_landed = false;
};
