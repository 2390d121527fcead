/*
 * Plays a spark made of several sprites read from a layout. Loading records how each sprite
 * looked, showFx restores that look before starting the burn, and a timer then calls leave, which
 * hands the spark to its pool or lets it go. The record must therefore be taken before the first
 * showing.
 */
#include "battle/fx/VqHuoXingFx.h"

#include "battle/fx/VqEffectPool.h"
#include "data/VqEffectIds.h"
#include "data/VqResourcePaths.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "ui/VqAnimateFactory.h"
#include "ui/VqCreate.h"

namespace {
constexpr float kShowTime = 0.2f;
constexpr float kSparkGrowth = 1.4f;   // the chips fly a little apart while they burn out
}   // namespace

VqHuoXingFx* VqHuoXingFx::getInstance()
{
    return vqReadScreen<VqHuoXingFx, VqHuoXingFxLoader>("VqHuoXingFx", VqResourcePaths::kHitSparkLayout);
}

VqHuoXingFx* VqHuoXingFx::createFromLayout(const std::string& layoutText)
{
    return vqReadScreen<VqHuoXingFx, VqHuoXingFxLoader>("VqHuoXingFx", VqResourcePaths::kHitSparkLayout, &layoutText);
}

VqHuoXingFx* VqHuoXingFx::create()
{
    return vqCreate(new VqHuoXingFx());
}

// Only direct children that are sprites become chips; their frame and scale are noted here because
// burning changes both.
void VqHuoXingFx::onLayoutLoaded(engine::Node*)
{
    // The layout has no timeline: its sparks burn once it is shown.
    for (engine::Node* child : getChildren())
        if (auto* chip = dynamic_cast<engine::Sprite*>(child)) m_chips.push_back({chip, chip->displayFrame(), chip->getScale()});
}

void VqHuoXingFx::showFx(engine::Node* parent, VqEffectPool* pool)
{
    if (!parent) return;
    m_pool = pool;
    VqAnimateFactory* factory = VqAnimateFactory::sharedAnimateFactory();
    for (const Chip& chip : m_chips) {
        if (chip.frame) chip.sprite->setDisplayFrame(chip.frame);
        // ScaleBy multiplies the present scale. Without this reset a chip laid out at 1 would end
        // its first showing at 1.4 and its second at 1.96.
        chip.sprite->setScale(chip.scale);
        if (engine::ActionInterval* burn = factory->getEffectById(VqEffectId::kHitSpark, true)) chip.sprite->runAction(burn);
        chip.sprite->runAction(engine::ScaleBy::create(kShowTime, kSparkGrowth));
    }
    parent->addChild(this);
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowTime), engine::CallFunc::create(this, &VqHuoXingFx::leave)));
}

void VqHuoXingFx::leave()
{
    // The pool takes its reference before the parent drops its own, otherwise the spark could be
    // freed here. With a full pool the removal may still free it, so no member is touched after
    // that.
    if (m_pool) m_pool->giveBack(this);
    m_pool = nullptr;
    removeFromParentAndCleanup(true);
}
