/*
 * Runs three independent signals: a fading edge and a shake for each hit, and a second edge that
 * pulses while health is low. Having two edges lets a hit flash without disturbing the pulse's
 * opacity. Each restartable action is tagged, so a new hit replaces the running one instead of
 * adding to it.
 */
#include "battle/fx/VqPostAlarm.h"

#include <vector>

#include "battle/fx/VqScreenEdge.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/VqCreate.h"

namespace {
constexpr int kShakeTag = 0x5a4b;
constexpr int kFlashTag = 0x5a4c;
constexpr float kLowShare = 0.3f;
constexpr float kFlashSeconds = 0.35f;
constexpr float kShakeStep = 0.035f;
constexpr float kPulseSeconds = 0.5f;
// Offsets of one shake, summing to nothing so the picture comes back where it was.
constexpr engine::Vec2 kShake[] = {{5, -2}, {-8, 3}, {6, -2}, {-3, 1}};

VqScreenEdge* edgePicture(engine::Node* parent)
{
    VqScreenEdge* edge = VqScreenEdge::create();
    if (edge) parent->addChild(edge);
    return edge;
}
}   // namespace

VqPostAlarm* VqPostAlarm::create(engine::Node* shaken)
{
    return vqCreate(new VqPostAlarm(), shaken);
}

bool VqPostAlarm::init(engine::Node* shaken)
{
    m_shaken = shaken;
    // The rest position is read once, so the node must be at rest when the alarm is made; a later
    // move would be undone by the next shake.
    m_shakenRest = shaken ? shaken->getPosition() : engine::Vec2{};
    m_pulse = edgePicture(this);
    m_flash = edgePicture(this);
    return true;
}

void VqPostAlarm::showHit()
{
    if (m_flash) {
        // Two fades running together would both set the opacity, so the old one stops first.
        m_flash->stopActionByTag(kFlashTag);
        m_flash->setOpacity(230);
        engine::Action* fade = m_flash->runAction(engine::FadeTo::create(kFlashSeconds, 0));
        fade->setTag(kFlashTag);
    }
    shake(1);
}

void VqPostAlarm::shake(int rounds)
{
    if (!m_shaken || rounds <= 0) return;
    m_shaken->stopActionByTag(kShakeTag);
    // The steps are relative. A shake cut off after its first step stands 5 right and 2 down, and
    // without this reset every interruption could shift the picture further.
    m_shaken->setPosition(m_shakenRest);
    std::vector<engine::FiniteTimeAction*> steps;
    // One round is four steps of 0.035 s, 0.14 s in all, and three rounds take 0.42 s.
    for (int round = 0; round < rounds; ++round)
        for (engine::Vec2 step : kShake) steps.push_back(engine::MoveBy::create(kShakeStep, step));
    engine::Action* shake = m_shaken->runAction(engine::Sequence::create(steps));
    shake->setTag(kShakeTag);
}

void VqPostAlarm::setHealthShare(float share)
{
    // A share of 0.3 still pulses, while 0 does not: with no hit points left the edge goes clear.
    const bool low = share > 0 && share <= kLowShare;
    // Only a change of state goes on, so repeated calls at low health do not restart the pulse.
    if (low == m_pulsing || !m_pulse) return;
    m_pulsing = low;
    m_pulse->stopAllActions();
    // The pulse may be stopped anywhere in its swing, so the edge is cleared by hand.
    m_pulse->setOpacity(0);
    if (low)
        m_pulse->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeTo::create(kPulseSeconds, 140), engine::FadeTo::create(kPulseSeconds, 30))));
}
