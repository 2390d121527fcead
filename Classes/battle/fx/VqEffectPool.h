#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ptr.h"

class VqEffect;
class VqHuoXingFx;

// The battle's idle one-shot effects and impact sparks, kept for reuse so that a hit builds no node
// and reads no file: an effect that has played comes back here and the next one of its kind takes
// it. Holds one reference to each idle effect, at most kMaxIdle of a kind (a burst of hits leaves
// no lasting crowd), and the impact spark's layout once read; the busy effects belong to the tree.
// The battle scene owns it and empties it when it leaves the tree.
class VqEffectPool {
public:
    static constexpr std::size_t kMaxIdle = 128;

    VqEffectPool();
    ~VqEffectPool();

    VqEffect* takeEffect(unsigned effectId);   // an idle effect of that kind, or null
    void giveBack(VqEffect* effect, unsigned effectId);
    VqHuoXingFx* takeSpark();   // an idle impact spark, else a new one
    void giveBack(VqHuoXingFx* spark);
    void clear();

private:
    std::unordered_map<unsigned, std::vector<engine::Ptr<VqEffect>>> m_idleEffects;
    std::vector<engine::Ptr<VqHuoXingFx>> m_idleSparks;
    std::optional<std::string> m_sparkLayout;
};
