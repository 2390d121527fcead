#include "CasualHand.h"

#include <cmath>
#include <limits>

#include "AimGeometry.h"
#include "TargetChoice.h"

namespace desktop {

namespace {
constexpr float kFramesPerSecond = 60;
// The hand's stream: the game's seed through a constant of its own, so that the two never match.
constexpr uint32_t kStreamSalt = 0x5EEDCA5Au;

// Seconds from seeing a cue to acting on it, drawn evenly between the two.
struct Delay {
    float least, most;
};
constexpr Delay kCueDelays[] = {
    {0.6f, 1.6f},      // a guide or dialog: read, then tapped away
    {0.8f, 3.0f},      // the rage button, noticed
    {1.5f, 5.0f},      // the strike ready
    {2.0f, 6.0f},      // the line ready
    {2.0f, 6.0f},      // the bomb ready
    {40.0f, 120.0f},   // a weapon switch, once in a long while
};
constexpr Delay kTurnDelay{0.22f, 0.45f};   // from picking a target to the finger starting for it
constexpr Delay kKeepTarget{1.0f, 2.8f};    // how long a target is kept before looking around
constexpr Delay kWobble{0.25f, 0.6f};       // how long one aim error holds before the hand corrects
constexpr Delay kLeadShare{0.6f, 1.0f};     // how much of a target's walk a person allows for
// The aim error, across the line of fire, in points: a steady part and parts that grow with the
// target's speed (points a second) and its distance from the post.
constexpr float kErrorSteady = 2, kErrorPerSpeed = 0.1f, kErrorPerDistance = 0.02f;
constexpr float kDragPerFrame = 26;    // a finger dragged over the glass, points a frame
constexpr float kTrackingReach = 20;   // the kept target is the monster this near where it walked to
constexpr float kBossTrackingReach = 60;
constexpr float kBadCastChance = 0.25f;     // a skill let go off the mark
constexpr Delay kBadCastMiss{0.5f, 1.1f};   // by this share of its reach

unsigned long frames(float seconds)
{
    return static_cast<unsigned long>(std::lround(seconds * kFramesPerSecond));
}
}   // namespace

CasualHand::CasualHand(uint32_t gameSeed) : m_random(gameSeed ^ kStreamSalt)
{
}

float CasualHand::gaussian()
{
    // Box-Muller; the first draw kept off zero for the logarithm.
    const float u = 1.0f - m_random.unit(), v = m_random.unit();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
}

bool CasualHand::reacted(Cue cue, bool shown, unsigned long frame)
{
    CueState& state = m_cues[static_cast<int>(cue)];
    if (!shown) {
        state.seenAt = 0;
        return false;
    }
    if (state.seenAt == 0) {
        const Delay delay = kCueDelays[static_cast<int>(cue)];
        state.seenAt = frame;
        state.delay = frames(m_random.between(delay.least, delay.most));
    }
    return frame - state.seenAt >= state.delay;
}

const VqFightView::Monster* CasualHand::findTarget(const VqFightView& view) const
{
    if (!m_hasTarget) return nullptr;
    const float reach = m_targetIsBoss ? kBossTrackingReach : kTrackingReach;
    const VqFightView::Monster* found = nullptr;
    float best = reach * reach;
    for (const VqFightView::Monster& monster : view.monsters) {
        if (!monster.active || !monster.onScreen || monster.boss != m_targetIsBoss) continue;
        const engine::Vec2 walked = m_targetAt + monster.velocity * (1 / kFramesPerSecond);
        const float dx = monster.position.x - walked.x, dy = monster.position.y - walked.y;
        if (dx * dx + dy * dy <= best) {
            best = dx * dx + dy * dy;
            found = &monster;
        }
    }
    return found;
}

void CasualHand::pickTarget(const VqFightView& view, unsigned long frame)
{
    const VqFightView::Monster* target = chooseTarget(view);
    m_hasTarget = target != nullptr;
    if (!target) return;
    m_targetAt = target->position;
    m_targetIsBoss = target->boss;
    m_keepUntil = frame + frames(m_random.between(kKeepTarget.least, kKeepTarget.most));
    m_turnAt = frame + frames(m_random.between(kTurnDelay.least, kTurnDelay.most));
    m_leadShare = m_random.between(kLeadShare.least, kLeadShare.most);
    m_wobbleUntil = 0;
}

std::optional<engine::Vec2> CasualHand::aim(const VqFightView& view, unsigned long frame, engine::Vec2 finger)
{
    const VqFightView::Monster* target = findTarget(view);
    if (!target || frame >= m_keepUntil) {
        pickTarget(view, frame);
        target = findTarget(view);
    }
    if (!target) return std::nullopt;
    m_targetAt = target->position;
    if (frame < m_turnAt) return finger;   // not yet turned to it: the finger stays where it was

    const engine::Vec2 aimed = target->boss
                                   ? target->hitBox.origin + engine::Vec2{target->hitBox.size.width / 2, target->hitBox.size.height / 2}
                                   : leadPoint(view, *target, m_leadShare);
    if (frame >= m_wobbleUntil) {
        const float distance = aimed.distance(view.playerPosition);
        const float speed = target->velocity.length();
        const float spread = kErrorSteady + kErrorPerSpeed * speed + kErrorPerDistance * distance;
        // Across the line of fire: an error along it only moves the touch along the bullet's path.
        engine::Vec2 across{-(aimed.y - view.playerPosition.y), aimed.x - view.playerPosition.x};
        const float length = across.length();
        if (length > 0) across = across * (1 / length);
        m_error = across * (spread * gaussian());
        m_wobbleUntil = frame + frames(m_random.between(kWobble.least, kWobble.most));
    }
    return dragged(finger, touchOnRay(view.playerPosition, aimed + m_error));
}

engine::Vec2 CasualHand::castPoint(engine::Vec2 best, float reach)
{
    if (m_random.unit() >= kBadCastChance) return best;
    const float angle = m_random.between(0, 6.2831853f);
    const float miss = reach * m_random.between(kBadCastMiss.least, kBadCastMiss.most);
    return best + engine::Vec2{std::cos(angle) * miss, std::sin(angle) * miss};
}

engine::Vec2 CasualHand::dragged(engine::Vec2 from, engine::Vec2 to)
{
    const engine::Vec2 step = to - from;
    const float length = step.length();
    if (length <= kDragPerFrame) return to;
    return from + step * (kDragPerFrame / length);
}

}   // namespace desktop
