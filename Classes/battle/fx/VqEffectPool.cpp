/*
 * Keeps played effects, sorted by id, and impact sparks in lists that work as stacks: the last one
 * given back is the first taken. Taking one moves the pool's reference out, so an effect is never
 * idle and in use at once. Giving back must come before the node leaves its parent, since the
 * parent's reference may be the last.
 */
#include "battle/fx/VqEffectPool.h"

#include "battle/fx/VqEffect.h"
#include "battle/fx/VqHuoXingFx.h"
#include "data/VqResourcePaths.h"
#include "engine/platform/FileUtils.h"

VqEffectPool::VqEffectPool() = default;
VqEffectPool::~VqEffectPool() = default;

VqEffect* VqEffectPool::takeEffect(unsigned effectId)
{
    auto idle = m_idleEffects.find(effectId);
    if (idle == m_idleEffects.end() || idle->second.empty()) return nullptr;
    engine::Ptr<VqEffect> effect = std::move(idle->second.back());
    idle->second.pop_back();
    // The local pointer drops its reference on return; this one, released later by the
    // autorelease, keeps the effect alive until the caller adds it to a layer.
    effect->retain();   // the caller's, as a new effect would be
    effect->autorelease();
    return effect;
}

void VqEffectPool::giveBack(VqEffect* effect, unsigned effectId)
{
    std::vector<engine::Ptr<VqEffect>>& idle = m_idleEffects[effectId];
    // With 128 of a kind already idle the effect is not kept, and it goes once the tree lets go of
    // it.
    if (effect && idle.size() < kMaxIdle) idle.emplace_back(effect);
}

VqHuoXingFx* VqEffectPool::takeSpark()
{
    if (!m_idleSparks.empty()) {
        engine::Ptr<VqHuoXingFx> spark = std::move(m_idleSparks.back());
        m_idleSparks.pop_back();
        spark->retain();
        spark->autorelease();
        return spark;
    }
    // A failed read leaves the layout empty, so the next call tries the file again and this one
    // falls back to getInstance.
    if (!m_sparkLayout) m_sparkLayout = engine::FileUtils::shared().getStringFromFile(VqResourcePaths::kHitSparkLayout);
    return m_sparkLayout ? VqHuoXingFx::createFromLayout(*m_sparkLayout) : VqHuoXingFx::getInstance();
}

void VqEffectPool::giveBack(VqHuoXingFx* spark)
{
    if (spark && m_idleSparks.size() < kMaxIdle) m_idleSparks.emplace_back(spark);
}

void VqEffectPool::clear()
{
    m_idleEffects.clear();
    m_idleSparks.clear();
}
