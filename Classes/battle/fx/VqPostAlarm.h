#pragma once
#include "battle/fx/VqScreenEdge.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

// What the post's hits look like: the screen's edge flashes red and the battlefield's picture
// shakes a little on each hit, and while the hit points are low the edge pulses. Owns its two
// edges; points at the node it shakes (the map, which holds no game state in its position).
// Cosmetic only: it changes nothing the fight reads.
class VqPostAlarm : public engine::Node {
public:
    static VqPostAlarm* create(engine::Node* shaken);
    bool init(engine::Node* shaken);

    void showHit();
    void shake(int rounds);             // the battlefield's picture shakes, and comes back where it was
    void setHealthShare(float share);   // 0..1 of the hit points; low shares pulse

private:
    VqPostAlarm() = default;

    engine::Ptr<VqScreenEdge> m_flash;
    engine::Ptr<VqScreenEdge> m_pulse;
    engine::Node* m_shaken = nullptr;
    engine::Vec2 m_shakenRest;
    bool m_pulsing = false;
};
