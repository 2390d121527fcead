#include "AutoPlayer.h"

#include "PropTargets.h"
#include "SkillTargets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace desktop {

namespace {
constexpr float kCanvasWidth = 800, kCanvasHeight = 480;
constexpr int kStrike = 0, kLine = 1, kBomb = 2;
// Seconds ahead the skills aim: the strike burns for seconds, the bomb hurts from 1 s to 1.6 s.
constexpr float kStrikeLead = 0.5f, kBombLead = 1.3f;
constexpr int kFewestForABomb = 2;
const engine::Vec2 kCancelPoint{400, 40};   // a skill let go over the bottom strip is not cast

double dot(engine::Vec2 a, engine::Vec2 b) { return double(a.x) * b.x + double(a.y) * b.y; }

// The earliest time t >= 0 at which a bullet leaving `origin` at `speed` meets a target now at
// `position` moving at `velocity`: |position + velocity t - origin| = speed t. Nothing when the
// target outruns the bullet.
std::optional<double> interceptTime(engine::Vec2 origin, engine::Vec2 position, engine::Vec2 velocity, float speed)
{
    const engine::Vec2 offset{position.x - origin.x, position.y - origin.y};
    const double a = dot(velocity, velocity) - double(speed) * speed;
    const double b = 2 * dot(offset, velocity);
    const double c = dot(offset, offset);
    if (std::fabs(a) < 1e-9) {
        if (b >= 0) return std::nullopt;
        return -c / b;
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return std::nullopt;
    const double root = std::sqrt(discriminant);
    double first = (-b - root) / (2 * a), second = (-b + root) / (2 * a);
    if (first > second) std::swap(first, second);
    if (first >= 0) return first;
    if (second >= 0) return second;
    return std::nullopt;
}

// The bullet flies along the ray from the post through the touch, so a touch may slide along that
// ray freely: onto the canvas, and above the strip at the bottom where touches do not aim.
engine::Vec2 touchOnRay(engine::Vec2 origin, engine::Vec2 target)
{
    const double dx = double(target.x) - origin.x, dy = double(target.y) - origin.y;
    if (dy <= 1e-6) return {std::fmin(std::fmax(target.x, 0.0f), kCanvasWidth), AutoPlayer::kLowestAim};
    double scale = 1;
    if (target.y < AutoPlayer::kLowestAim) scale = (AutoPlayer::kLowestAim - origin.y) / dy;
    const double x = origin.x + dx * scale, y = origin.y + dy * scale;
    // Beyond an edge: back along the ray to it (the lowest aim stays reachable by the top edge).
    double shrink = 1;
    if (y > kCanvasHeight) shrink = std::fmin(shrink, (kCanvasHeight - origin.y) / (y - origin.y));
    if (x > kCanvasWidth) shrink = std::fmin(shrink, (kCanvasWidth - origin.x) / (x - origin.x));
    if (x < 0) shrink = std::fmin(shrink, origin.x / (origin.x - x));
    engine::Vec2 touch{float(origin.x + (x - origin.x) * shrink), float(origin.y + (y - origin.y) * shrink)};
    if (touch.y < AutoPlayer::kLowestAim) touch.y = AutoPlayer::kLowestAim;
    return touch;
}
} // namespace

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

    engine::Vec2 target = nearest->position;
    if (view.bulletSpeed > 0) {
        if (const auto t = interceptTime(view.playerPosition, nearest->position, nearest->velocity, view.bulletSpeed))
            target = {float(nearest->position.x + nearest->velocity.x * *t), float(nearest->position.y + nearest->velocity.y * *t)};
    }
    return touchOnRay(view.playerPosition, target);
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
    // A full rage bar is used at once.
    if (fighting && !view->overlayShown && view->rageButtonShown) return tapButton(frame, view->rageButton);

    const std::optional<engine::Vec2> aim = fighting && !view->overlayShown ? aimPoint(*view) : std::nullopt;
    if (!aim) {
        // Nothing to shoot, a result, or an overlay over the fight: the finger comes up first.
        if (m_fingerDown) {
            events.push_back(touch(frame, InputEvent::Type::Up, m_finger));
        } else if (fighting && view->overlayShown) {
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
    if (view.skills[kStrike].ready && thickestCluster(view, view.skills[kStrike].reach, kStrikeLead)) {
        press(kStrike, Gesture::Casting);
    } else if (view.skills[kBomb].ready) {
        const auto cluster = thickestCluster(view, view.skills[kBomb].reach, kBombLead);
        if (cluster && cluster->monsters >= kFewestForABomb) press(kBomb, Gesture::Casting);
    }
    if (events.empty() && view.skills[kLine].ready && nearestBurnPoint(view)) press(kLine, Gesture::Drawing);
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
        const engine::Vec2 at = cluster ? cluster->point : kCancelPoint;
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
        events.push_back(touch(frame, InputEvent::Type::Move, *burn));
    }
    return events;
}

} // namespace desktop
