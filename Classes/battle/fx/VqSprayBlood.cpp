#include "battle/fx/VqSprayBlood.h"

#include "engine/scene/Sprite.h"
#include "ui/VqAnimateFactory.h"

namespace {
constexpr int kLastFadeStep = 245;   // the stain stays at opacity 255 - 245 = 10 until it goes
}

VqSprayBlood* VqSprayBlood::createSprayBlood(float lifetime)
{
    auto* stain = new VqSprayBlood();
    if (!stain->init(lifetime)) {
        delete stain;
        return nullptr;
    }
    return engine::autoreleased(stain);
}

bool VqSprayBlood::init(float lifetime)
{
    if (!Node::init()) return false;
    setPicture(engine::Sprite::create());
    scheduleUpdate();
    scheduleOnce(&VqSprayBlood::onLifetimeEnd, lifetime);
    return true;
}

void VqSprayBlood::setTexture(const std::string& file)
{
    setPicture(engine::Sprite::create(file));
}

void VqSprayBlood::setTexture(const std::string& frameName, const std::string& sheet)
{
    setPicture(VqAnimateFactory::sharedAnimateFactory()->addSpriteFromPlist(frameName, sheet));
}

void VqSprayBlood::setPicture(engine::Sprite* sprite)
{
    if (!sprite) return;   // a missing picture keeps the one the stain has
    if (m_bloodSprite) removeChild(m_bloodSprite, true);
    m_bloodSprite = sprite;
    m_bloodSprite->setOpacity(static_cast<unsigned char>(255 - m_fadeStep));
    addChild(m_bloodSprite);
}

void VqSprayBlood::update(float)
{
    // One step a frame, counted from the stain's appearance: 3 s at 60 frames end at opacity 75.
    if (m_fadeStep < kLastFadeStep) ++m_fadeStep;
    m_bloodSprite->setOpacity(static_cast<unsigned char>(255 - m_fadeStep));
}

void VqSprayBlood::onLifetimeEnd(float)
{
    removeFromParentAndCleanup(true);
}
