/*
 * Plays a timed cut-in as parallel action sequences, all started in init. The veil's own sequence
 * sets the length and ends in finish, which reports to the scene and removes the node with its
 * children. The banner and stamps are timed separately against the same kShowTime, so a change to
 * one duration must be checked against the others.
 */
#include "battle/fx/VqClutchTime.h"

#include "battle/VqBattleField.h"
#include "battle/VqBattleLayers.h"
#include "data/VqResourcePaths.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/VqCreate.h"
#include "ui/VqLayoutBinding.h"

namespace {

constexpr unsigned char kVeilOpacity = 200;
constexpr float kBannerY = 300;
constexpr float kBannerSweep = 0.2f;
// The stamps spell the banner's cry in a row under it, one every 0.4 s.
constexpr float kStampY = 150;
// Spaced 130 apart and centred on x 400, the middle of the 800-wide veil.
constexpr float kStampX[] = {205, 335, 465, 595};
constexpr float kFirstStampDelay = 0.2f;
constexpr float kStampInterval = 0.4f;
constexpr float kStampLanding = 0.15f;
constexpr float kFlashTime = 0.2f;

}   // namespace

VqClutchTime* VqClutchTime::getEffect()
{
    return vqCreate(new VqClutchTime());
}

bool VqClutchTime::init()
{
    if (!initWithColor({0, 0, 0, kVeilOpacity}, 800, 480)) return false;
    vqClaimEveryTouch(this, kVqRageCutInTouchPriority);
    // The fade starts at 2.5 s, so finish runs at 3.0 s.
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowTime), engine::FadeOut::create(kFadeTime),
                                       engine::CallFunc::create(this, &VqClutchTime::finish)));
    addBanner();
    // The stamps start at 0.2, 0.6, 1.0 and 1.4 s.
    for (int k = 0; k < 4; ++k)
        playEffect(VqResourcePaths::kRageStamps[k], VqResourcePaths::kRageStampFlashes[k], {kStampX[k], kStampY},
                   kFirstStampDelay + kStampInterval * float(k));
    return true;
}

void VqClutchTime::showEffect(engine::Node* parent)
{
    if (parent) parent->addChild(this, VqBattleZ::kRageCutIn);
}

bool VqClutchTime::touchBegan(engine::Touch*)
{
    // The battle under the veil never hears of it; a paused fight's dialog, drawn over the veil,
    // takes its touches itself.
    return !engine::Director::shared()->isPaused();
}

void VqClutchTime::addBanner()
{
    engine::Sprite* banner = engine::Sprite::create(VqResourcePaths::kRageBanner);
    if (!banner) return;
    banner->setPosition(-400, kBannerY);
    addChild(banner);
    // Slides from x -400 to 400 with a slight overshoot, holds, then goes back; the 2.9 s in all
    // fit within the veil's 3.0 s.
    banner->runAction(engine::Sequence::create(engine::EaseBackOut::create(engine::MoveBy::create(kBannerSweep, {800, 0})),
                                               engine::DelayTime::create(kShowTime), engine::MoveBy::create(kBannerSweep, {-800, 0})));
}

void VqClutchTime::playEffect(const char* stamp, const char* flash, engine::Vec2 position, float delay)
{
    // The veil's fade does not reach its children: each stamp fades with it.
    if (engine::Sprite* picture = engine::Sprite::create(stamp)) {
        picture->setPosition(position);
        picture->setVisible(false);
        picture->setScale(2);
        picture->setOpacity(50);
        addChild(picture, 1);
        // The hold fills what is left before the common fade: for the last stamp 2.5 - 1.4 - 0.15
        // = 0.95 s. Delay plus landing must stay below kShowTime, or this goes negative.
        picture->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::Show::create(),
            engine::Spawn::create(engine::ScaleTo::create(kStampLanding, 1), engine::FadeTo::create(kStampLanding, 255)),
            engine::DelayTime::create(kShowTime - delay - kStampLanding), engine::FadeOut::create(kFadeTime)));
    }
    if (engine::Sprite* glow = engine::Sprite::create(flash)) {
        glow->setPosition(position);
        glow->setVisible(false);
        addChild(glow, 2);
        // The flash waits until its stamp has landed, at 0.35 s for the first; Hide then drops the
        // faint opacity of 20 that the fade leaves.
        glow->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay + kStampLanding), engine::Show::create(),
            engine::Spawn::create(engine::ScaleTo::create(kFlashTime, 2), engine::FadeTo::create(kFlashTime, 20)), engine::Hide::create()));
    }
}

// Called from this node's own action, so the node is kept alive while its parent lets go of it.
void VqClutchTime::finish()
{
    vqKeepUntilTickEnds(this);
    if (m_gameScene) m_gameScene->onRageCutInEnded();
    removeFromParentAndCleanup(true);
}
