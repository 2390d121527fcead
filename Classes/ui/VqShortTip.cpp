/*
 * Shows one picture at a time over a scene, finding the earlier one by its tag and leaving the
 * removal to a timed action on the picture itself.
 */
#include "ui/VqShortTip.h"

#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {
const engine::Vec2 kCanvasCentre{400, 240};
constexpr float kShown = 1.2f;
constexpr float kFade = 0.3f;
constexpr int kOverEverything = 10000;
}   // namespace

void vqShowShortTip(const char* picture)
{
    vqShowShortTip(picture, engine::Director::shared()->getRunningScene());
}

void vqShowShortTip(const char* picture, engine::Scene* scene)
{
    if (!scene) return;
    // The earlier tip goes before the new picture is loaded, so a missing picture still clears it.
    if (engine::Node* earlier = scene->getChildByTag(kVqShortTipTag)) scene->removeChild(earlier, true);
    engine::Sprite* tip = engine::Sprite::create(picture);
    if (!tip) return;   // the missing picture is logged
    tip->setPosition(kCanvasCentre);
    scene->addChild(tip, kOverEverything, kVqShortTipTag);
    // Full for 1.2 s, then fading for 0.3 s: the tip leaves the scene after 1.5 s.
    tip->runAction(engine::Sequence::create(engine::DelayTime::create(kShown), engine::FadeOut::create(kFade),
                                            engine::CallFuncN::create([](engine::Node* node) { node->removeFromParentAndCleanup(true); })));
}
