#pragma once
#include "battle/VqActorList.h"
#include "data/VqLocalInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
class Sprite;
}   // namespace engine
class VqMonster;
class VqPlayer;

// One buff's condition running on one target, a monster or the post, with its own countdown of
// whole seconds ticked once a second by the scheduler: freeze, slow, rapid fire and shield end
// when it runs out; a blast acts at once and ends. Points at its target without owning it: the
// target's list of effects holds the effect and lets it go when the target goes. Owns the HUD icon
// it shows while it acts on the post.
class VqBuffEffect : public engine::Ref {
public:
    static VqBuffEffect* create(int buffId);   // null for an id the buff table lacks
    bool init(int buffId);
    ~VqBuffEffect() override;   // its tick goes with it

    void setTargetMonster(engine::Node* target);   // the monster or the player it acts on
    void activate();                               // starts the condition and the tick
    void resettime();                              // the same buff again: the countdown starts over
    void update(float dt);                         // the one-second tick
    void detach();                                 // the target is going: no tick, no more calls on it

    VqLocalBuffInfo* getLocalBuffInfo() const { return m_localBuffInfo; }
    int getType() const;
    int getTime() const { return m_time; }
    bool isTicking() const { return m_ticking; }

private:
    VqBuffEffect() = default;
    void startTick();
    void stopTick();
    void showIcon(const char* picture, engine::Vec2 at, int tag);
    void removeIcon();
    VqMonster* monster() const;
    VqPlayer* player() const;

    engine::Node* m_target = nullptr;
    engine::Ptr<VqLocalBuffInfo> m_localBuffInfo;
    int m_time = 0;
    bool m_ticking = false;
    engine::Ptr<engine::Sprite> m_icon;
};

// The effects running on one target, at most one for each buff id. Holds one reference to each;
// when the list goes (with its target) every effect still running stops.
class VqBuffEffectList {
public:
    VqBuffEffectList() = default;
    VqBuffEffectList(const VqBuffEffectList&) = delete;
    VqBuffEffectList& operator=(const VqBuffEffectList&) = delete;
    ~VqBuffEffectList();

    // A buff reaches the target: the running effect of its id starts its countdown over, or a new
    // effect starts.
    void take(int buffId, engine::Node* target);
    void remove(VqBuffEffect* effect);
    VqBuffEffect* find(int buffId) const;
    bool hasType(int type) const;
    bool empty() const { return m_effects.empty(); }
    std::size_t size() const { return m_effects.size(); }

private:
    VqActorList<VqBuffEffect> m_effects;
};
