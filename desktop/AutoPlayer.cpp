#include "AutoPlayer.h"

#include "PropTargets.h"
#include "SkillTargets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace desktop {

namespace {
constexpr int kStrike = 0, kLine = 1, kBomb = 2;
// Seconds ahead the skills aim: the strike burns for seconds, the bomb hurts from 1 s to 1.6 s.
constexpr float kStrikeLead = 0.5f, kBombLead = 1.3f;
constexpr int kFewestForABomb = 2;
const engine::Vec2 kCancelPoint{400, 40};   // a skill let go over the bottom strip is not cast

double dot(engine::Vec2 a, engine::Vec2 b)
{
    return double(a.x) * b.x + double(a.y) * b.y;
}

// The one monster that can be hit is a boss: worth the bomb on its own.
bool bossAlone(const VqFightView& view)
{
    int shootable = 0;
    bool boss = false;
    for (const VqFightView::Monster& monster : view.monsters)
        if (monster.active && monster.onScreen) {
            ++shootable;
            boss = boss || monster.boss;
        }
    return shootable == 1 && boss;
}
}   // namespace

AutoPlayer::AutoPlayer(Style style, uint32_t seed) : m_hand(style == Style::Casual ? std::make_unique<CasualHand>(seed) : nullptr)
{
}

bool AutoPlayer::reacted(CasualHand::Cue cue, bool shown, unsigned long frame)
{
    return m_hand ? m_hand->reacted(cue, shown, frame) : shown;
}

std::optional<engine::Vec2> AutoPlayer::aimFor(const VqFightView& view, unsigned long frame)
{
    if (!m_hand) return aimPoint(view);
    const engine::Vec2 safe{kSafeX, kSafeY};
    return m_hand->aim(view, frame, m_fingerDown ? m_finger : safe);
}

std::optional<engine::Vec2> AutoPlayer::aimPoint(const VqFightView& view)
{
    // A boss within reach comes first: it alone ends a boss gate.
    const bool bossInReach = std::any_of(view.monsters.begin(), view.monsters.end(),
                                         [](const VqFightView::Monster& m) { return m.active && m.boss && m.onScreen; });
    const VqFightView::Monster* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const VqFightView::Monster& monster : view.monsters) {
        if (!monster.active || !monster.onScreen || (bossInReach && !monster.boss)) continue;
        const engine::Vec2 offset{monster.position.x - view.playerPosition.x, monster.position.y - view.playerPosition.y};
        const double distance = dot(offset, offset);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &monster;
        }
    }
    if (!nearest) return std::nullopt;
    if (!bossInReach)
        if (const std::optional<engine::Vec2> prop = propWorthShooting(view)) return touchOnRay(view.playerPosition, *prop);

    return touchOnRay(view.playerPosition, leadPoint(view, *nearest));
}

std::vector<InputEvent> AutoPlayer::tapButton(unsigned long frame, engine::Vec2 at)
{
    // A finger held on the battlefield comes up first; the tap is lifted on the next frame.
    if (m_fingerDown) return {touch(frame, InputEvent::Type::Up, m_finger)};
    m_tapping = true;
    return {touch(frame, InputEvent::Type::Down, at)};
}

InputEvent AutoPlayer::touch(unsigned long frame, InputEvent::Type type, engine::Vec2 at)
{
    m_fingerDown = type != InputEvent::Type::Up;
    m_finger = at;
    return InputEvent{frame, type, at.x, at.y};
}

std::vector<InputEvent> AutoPlayer::decide(unsigned long frame, const VqFightView* view)
{
    std::vector<InputEvent> events;
    if (m_finished) return events;
    if (m_tapping) {
        m_tapping = false;
        events.push_back(touch(frame, InputEvent::Type::Up, m_finger));
        return events;
    }
    const bool fighting = view && view->result == VqFightView::Result::Running;
    if (view && !fighting) m_finished = true;
    if (m_gesture != Gesture::None) return continueSkill(frame, fighting ? view : nullptr);
    const bool open = fighting && !view->overlayShown;
    const bool tapOverlay = reacted(CasualHand::Cue::Overlay, fighting && view->overlayShown, frame);
    // A full rage bar is used as soon as it is seen.
    if (reacted(CasualHand::Cue::Rage, open && view->rageButtonShown, frame)) return tapButton(frame, view->rageButton);
    // The casual player takes up another weapon once in a long while.
    if (m_hand && reacted(CasualHand::Cue::WeaponSwitch, open && view->weaponArrowsShown, frame)) {
        events = tapButton(frame, view->nextWeaponArrow);
        if (m_tapping) reacted(CasualHand::Cue::WeaponSwitch, false, frame);
        return events;
    }

    const std::optional<engine::Vec2> aim = open ? aimFor(*view, frame) : std::nullopt;
    if (!aim) {
        // Nothing to shoot, a result, or an overlay over the fight: the finger comes up first.
        if (m_fingerDown) {
            events.push_back(touch(frame, InputEvent::Type::Up, m_finger));
        } else if (tapOverlay) {
            events.push_back(touch(frame, InputEvent::Type::Down, {kSafeX, kSafeY}));
            m_tapping = true;
        }
        return events;
    }
    events = pressSkill(frame, *view);
    if (!events.empty()) return events;
    if (!m_fingerDown) events.push_back(touch(frame, InputEvent::Type::Down, {kSafeX, kSafeY}));
    if (aim->x != m_finger.x || aim->y != m_finger.y) events.push_back(touch(frame, InputEvent::Type::Move, *aim));
    return events;
}

std::vector<InputEvent> AutoPlayer::pressSkill(unsigned long frame, const VqFightView& view)
{
    std::vector<InputEvent> events;
    auto press = [&](int button, Gesture gesture) {
        // The finger on the battlefield comes up, and goes down on the button in the same frame.
        if (m_fingerDown) events.push_back(touch(frame, InputEvent::Type::Up, m_finger));
        events.push_back(touch(frame, InputEvent::Type::Down, view.skills[button].position));
        m_gesture = gesture;
        m_castButton = button;
    };
    // Every cue is looked at each frame, so that the casual player's delays run from when each showed.
    const bool strike = reacted(CasualHand::Cue::Strike,
                                view.skills[kStrike].ready && thickestCluster(view, view.skills[kStrike].reach, kStrikeLead), frame);
    bool bombWorthIt = false;
    if (view.skills[kBomb].ready) {
        const auto cluster = thickestCluster(view, view.skills[kBomb].reach, kBombLead);
        bombWorthIt = cluster && (cluster->monsters >= kFewestForABomb || (m_hand && bossAlone(view)));
    }
    const bool bomb = reacted(CasualHand::Cue::Bomb, bombWorthIt, frame);
    const bool line = reacted(CasualHand::Cue::Line, view.skills[kLine].ready && nearestBurnPoint(view).has_value(), frame);
    if (strike)
        press(kStrike, Gesture::Casting);
    else if (bomb)
        press(kBomb, Gesture::Casting);
    if (events.empty() && line) press(kLine, Gesture::Drawing);
    return events;
}

std::vector<InputEvent> AutoPlayer::continueSkill(unsigned long frame, const VqFightView* view)
{
    std::vector<InputEvent> events;
    const Gesture gesture = m_gesture;
    if (!view) {
        m_gesture = Gesture::None;
        events.push_back(touch(frame, InputEvent::Type::Up, kCancelPoint));
        return events;
    }
    if (gesture == Gesture::Casting) {
        // Let go where the monsters are now, or over the bottom strip when they have gone.
        m_gesture = Gesture::None;
        const bool bomb = m_castButton == kBomb;
        const auto cluster = thickestCluster(*view, view->skills[m_castButton].reach, bomb ? kBombLead : kStrikeLead);
        engine::Vec2 at = cluster ? cluster->point : kCancelPoint;
        if (cluster && m_hand) at = m_hand->castPoint(at, view->skills[m_castButton].reach);
        events.push_back(touch(frame, InputEvent::Type::Move, at));
        events.push_back(touch(frame, InputEvent::Type::Up, at));
        return events;
    }
    // The line: the finger stays on the monster nearest the post until the line runs out.
    const auto burn = nearestBurnPoint(*view);
    if (!view->drawingLine || view->overlayShown) {
        m_gesture = Gesture::None;
        events.push_back(touch(frame, InputEvent::Type::Up, m_finger));
    } else if (burn && *burn != m_finger) {
        events.push_back(touch(frame, InputEvent::Type::Move, m_hand ? CasualHand::dragged(m_finger, *burn) : *burn));
    }
    return events;
}

}   // namespace desktop
