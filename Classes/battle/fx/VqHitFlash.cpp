/*
 * Overlays a body with two additive copies of its current frame, shown and hidden by one timed
 * action. That action also clears the resting flag at its end, and the flag is what makes show
 * refuse a hit that comes too early.
 */
#include "battle/fx/VqHitFlash.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/VqCreate.h"

namespace {
constexpr int kFlashTag = 0x4f1a;
constexpr float kFlashSeconds = 0.05f;   // three frames
constexpr float kRestSeconds = 0.15f;    // before the next: under a hail of hits it strobes no faster
}   // namespace

VqHitFlash* VqHitFlash::create()
{
    return vqCreate(new VqHitFlash());
}

bool VqHitFlash::init()
{
    for (engine::Ptr<engine::Sprite>& layer : m_layers) {
        layer = engine::Sprite::create();
        layer->setBlendAdditive(true);
        addChild(layer);
    }
    setVisible(false);
    return true;
}

bool VqHitFlash::show(const engine::Sprite& body)
{
    engine::SpriteFrame* frame = body.displayFrame();
    // A refused hit changes nothing, so it neither prolongs the flash nor restarts the rest.
    if (!frame || m_resting) return false;
    m_resting = true;
    for (const engine::Ptr<engine::Sprite>& layer : m_layers) {
        layer->setDisplayFrame(frame);
        layer->setFlipX(body.isFlipX());
        // The position is copied as it stands, so it fits only while this node shares the body's
        // parent and is itself unmoved.
        layer->setPosition(body.getPosition());
    }
    setVisible(true);
    // Lit for 0.05 s and dark for 0.15 s, one round takes 0.2 s. Stopping this action early would
    // leave m_resting set and block later flashes.
    engine::Action* hide = runAction(engine::Sequence::create(engine::DelayTime::create(kFlashSeconds), engine::Hide::create(),
                                                              engine::DelayTime::create(kRestSeconds),
                                                              engine::CallFunc::create([this] { m_resting = false; })));
    hide->setTag(kFlashTag);
    return true;
}
