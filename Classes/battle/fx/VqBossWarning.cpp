#include "battle/fx/VqBossWarning.h"

#include <vector>

#include "battle/actors/VqMonster.h"
#include "battle/fx/VqPostAlarm.h"
#include "battle/fx/VqScreenEdge.h"
#include "data/VqResourcePaths.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/VqCreate.h"

namespace {
constexpr engine::Vec2 kBandPlace{400, 410};   // under the time line, above where the boss stops
constexpr float kBlinkSeconds = 0.3f;           // one blink: up, then down
constexpr int kBandBlinks = 3;
constexpr int kEdgeBlinks = 3;
constexpr float kBandFadeSeconds = 0.25f;
constexpr int kLandingShakes = 3;
constexpr float kLongestShow = 8;   // a boss held up on its way (frozen, the rage cut-in) lands unshaken
}   // namespace

VqBossWarning* VqBossWarning::create(engine::Node* boss, VqPostAlarm* alarm)
{
    return vqCreate(new VqBossWarning(), boss, alarm);
}

bool VqBossWarning::init(engine::Node* boss, VqPostAlarm* alarm)
{
    m_boss = boss;
    m_alarm = alarm;
    if (VqScreenEdge* edge = VqScreenEdge::create()) {
        addChild(edge);
        blink(edge, kEdgeBlinks, 150);
    }
    if (engine::Sprite* band = engine::Sprite::create(VqResourcePaths::kBossWarning)) {
        band->setPosition(kBandPlace);
        band->setScaleY(0);
        addChild(band);
        band->runAction(engine::ScaleTo::create(0.15f, 1, 1));
        blink(band, kBandBlinks, 255);
    }
    scheduleUpdate();
    return true;
}

// Blinks `times` between a faint and the brightest look, then fades out.
void VqBossWarning::blink(engine::Node* picture, int times, unsigned char brightest)
{
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < times; ++i) {
        steps.push_back(engine::FadeTo::create(kBlinkSeconds / 2, brightest));
        steps.push_back(engine::FadeTo::create(kBlinkSeconds / 2, static_cast<unsigned char>(brightest / 2)));
    }
    steps.push_back(engine::FadeTo::create(kBlinkSeconds / 2, brightest));
    steps.push_back(engine::FadeTo::create(kBandFadeSeconds, 0));
    picture->setOpacity(0);
    picture->runAction(engine::Sequence::create(steps));
}

void VqBossWarning::update(float dt)
{
    m_age += dt;
    if (!m_landed && m_boss && m_boss->getPosition().y <= VqMonster::kBossHoverPoint.y) {
        m_landed = true;
        if (m_alarm) m_alarm->shake(kLandingShakes);
    }
    if (m_landed || m_age >= kLongestShow) {
        // The pictures have long faded: the boss takes 3 s to come down, the blinks last 1.4 s.
        const engine::Ptr<VqBossWarning> keepAlive(this);   // its parent lets go of it below
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}
