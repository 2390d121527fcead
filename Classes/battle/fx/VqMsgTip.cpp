/*
 * Shows a picture that removes itself by a timer started in init, with a counter label that can be
 * added or replaced meanwhile. The timer runs on the tip itself, so changing the counter does not
 * prolong the tip.
 */
#include "battle/fx/VqMsgTip.h"

#include <string>

#include "data/VqResourcePaths.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr float kTipLifetime = 0.5f;
constexpr float kCounterGrowth = 0.4f;
constexpr float kCounterScale = 2.0f;
}   // namespace

VqMsgTip* VqMsgTip::createMsgTip(VqBattleField* scene, engine::Vec2 point, engine::Sprite* sprite)
{
    auto* tip = new VqMsgTip();
    if (!tip->init(scene, point, sprite)) {
        delete tip;
        return nullptr;
    }
    return engine::autoreleased(tip);
}

bool VqMsgTip::init(VqBattleField* scene, engine::Vec2 point, engine::Sprite* sprite)
{
    if (!Node::init()) return false;
    m_gameScene = scene;
    setPosition(point);
    // The sprite may be null; the tip then has no picture, and a counter sits at the tip's own
    // point.
    m_tipSprite = sprite;
    if (sprite) addChild(sprite);
    runAction(engine::Sequence::create(engine::DelayTime::create(kTipLifetime), engine::CallFunc::create(this, &VqMsgTip::leave)));
    return true;
}

void VqMsgTip::setNumsShow(int count)
{
    // The former label goes first, or a second call would draw two counts over each other.
    if (m_numsLabel) removeChild(m_numsLabel, true);
    m_numsLabel = engine::LabelBMFont::create("X" + std::to_string(count), VqResourcePaths::kCounterFont);
    if (!m_numsLabel) return;   // the font logged its fault; the tip shows its picture alone
    // The offset is the picture's full width, not half, which leaves a gap beside a centred
    // picture: one 60 wide ends at 30 and the label's centre is at 60.
    m_numsLabel->setPosition(m_tipSprite ? m_tipSprite->getContentSize().width : 0.0f, 0);
    addChild(m_numsLabel);
    // Growth takes 0.4 s of the tip's 0.5 s, so a count set at once stands at full size for about
    // 0.1 s.
    m_numsLabel->runAction(engine::ScaleTo::create(kCounterGrowth, kCounterScale));
}

void VqMsgTip::leave()
{
    removeFromParentAndCleanup(true);
}
