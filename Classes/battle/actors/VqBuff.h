#pragma once
#include <vector>

#include "data/VqLocalInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class VqBattleField;

// A buff as an object on the field: the pulsing icon over the head of the monster that carries it,
// or, released where its carrier died, a short window (0.1 s, in the scene's buff list) in which it
// reaches every monster within its range once. Owns its icon; points at the scene.
class VqBuff : public engine::Node {
public:
    static constexpr float kReleaseSeconds = 0.1f;

    static VqBuff* create(VqBattleField* scene, int buffId);   // null for an id the buff table lacks
    bool init(VqBattleField* scene, int buffId);

    bool collide(engine::Vec2 point) const;   // truncated distance within the record's range
    void doEffect();                          // released: the icon goes, a blast shows, gone in 0.1 s
    void destory();                           // leaves the buff list and the field
    // True the first time the released buff reaches this monster: each monster takes it once.
    bool reachesFirstTime(engine::Node* monster);

    VqLocalBuffInfo* getLocalBuffInfo() const { return m_localBuffInfo; }
    void setLocalBuffInfo(VqLocalBuffInfo* info) { m_localBuffInfo = info; }
    int getBuffId() const;
    bool isForPlayer() const;   // rapid fire and shield go to the post
    bool isGone() const { return m_gone; }

private:
    VqBuff() = default;
    void destoryLater(float dt);

    engine::Ptr<VqLocalBuffInfo> m_localBuffInfo;
    engine::Ptr<engine::Sprite> m_buffSprite;
    VqBattleField* m_gameScene = nullptr;
    std::vector<engine::Ptr<engine::Node>> m_reached;
    bool m_gone = false;
};
