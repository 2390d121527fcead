#include "battle/fx/VqHuoXingFx.h"

#include "data/VqEffectIds.h"
#include "data/VqResourcePaths.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Sprite.h"
#include "ui/VqAnimateFactory.h"
#include "ui/VqCreate.h"

namespace {
constexpr float kShowTime = 0.2f;
constexpr float kSparkGrowth = 1.4f;       // the chips fly a little apart while they burn out
}

VqHuoXingFx* VqHuoXingFx::getInstance()
{
    return vqReadScreen<VqHuoXingFx, VqHuoXingFxLoader>("VqHuoXingFx", VqResourcePaths::kHitSparkLayout);
}

VqHuoXingFx* VqHuoXingFx::create()
{
    return vqCreate(new VqHuoXingFx());
}

void VqHuoXingFx::onLayoutLoaded(engine::Node*)
{
    // The layout has no timeline: its sparks start burning as soon as it is read.
    VqAnimateFactory* factory = VqAnimateFactory::sharedAnimateFactory();
    for (engine::Node* child : getChildren()) {
        auto* spark = dynamic_cast<engine::Sprite*>(child);
        if (!spark) continue;
        if (engine::ActionInterval* burn = factory->getEffectById(VqEffectId::kHitSpark, true)) spark->runAction(burn);
        spark->runAction(engine::ScaleBy::create(kShowTime, kSparkGrowth));
    }
}

void VqHuoXingFx::showFx(engine::Node* parent)
{
    if (!parent) return;
    parent->addChild(this);
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowTime),
                                       engine::CallFunc::create(this, &VqHuoXingFx::leave)));
}

void VqHuoXingFx::leave()
{
    removeFromParentAndCleanup(true);
}
