#include "KeyboardMouse.h"

#include <SDL.h>

#include <optional>

#include "GameApplication.h"
#include "ScreenButtons.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace desktop {

namespace {
// A drag of this length across the carousel turns it one page.
constexpr float kPageDrag = 120;
// A notch of the wheel drags a list this far: more than a button is tall, so that a drag begun on
// a button of the list never ends on it and presses it.
constexpr float kWheelDrag = 64;
const engine::Vec2 kCarouselMiddle{400, 240};

engine::Scene* runningScene()
{
    return engine::Director::shared()->getRunningScene();
}

}   // namespace

engine::Vec2 KeyboardMouse::designPoint(int windowX, int windowY)
{
    return engine::Director::shared()->convertToGL({static_cast<float>(windowX), static_cast<float>(windowY)});
}

bool KeyboardMouse::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) onButtonDown(designPoint(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) onButtonUp(designPoint(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEMOTION: onMotion(designPoint(event.motion.x, event.motion.y)); return true;
    case SDL_MOUSEWHEEL: {
        const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (steps != 0) turnWheel(steps);
        return true;
    }
    case SDL_KEYDOWN:
        if (!event.key.repeat) onKey(event.key.keysym.sym);
        return true;
    default: return false;
    }
}

// ---- The mouse ----

void KeyboardMouse::onButtonDown(engine::Vec2 at)
{
    m_pointer = at;
    if (m_finger.holder() == Finger::Holder::KeySkill) {
        // The click casts the armed skill where it is: the finger slides there and lets go.
        m_finger.move(at);
        m_finger.up(at);
        return;
    }
    if (!m_finger.isDown()) m_finger.down(Finger::Holder::Mouse, at);
}

void KeyboardMouse::onButtonUp(engine::Vec2 at)
{
    m_pointer = at;
    if (m_finger.holder() == Finger::Holder::Mouse) m_finger.up(at);
}

void KeyboardMouse::onMotion(engine::Vec2 at)
{
    m_pointer = at;
    const Finger::Holder holder = m_finger.holder();
    if (holder == Finger::Holder::Mouse || holder == Finger::Holder::KeySkill) m_finger.move(at);
}

// ---- The keys ----

void KeyboardMouse::onKey(int key)
{
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: m_back(); break;
    case SDLK_1: armSkill(0); break;
    case SDLK_2: armSkill(1); break;
    case SDLK_3: armSkill(2); break;
    case SDLK_q: switchWeapon(false); break;
    case SDLK_e: switchWeapon(true); break;
    case SDLK_SPACE: pressRage(); break;
    case SDLK_p: pause(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: pressMainButton(); break;
    case SDLK_LEFT: turnCarousel(false); break;
    case SDLK_RIGHT: turnCarousel(true); break;
    default: break;
    }
}

void KeyboardMouse::armSkill(int button)
{
    const std::optional<VqFightView> fight = liveFightOf(runningScene());
    if (!fight) return;
    const VqFightView::SkillButton& skill = fight->skills[button];
    if (!skill.ready) {
        // Pressed anyway, so the button answers as it does to a finger: not yet.
        m_finger.tap(skill.position);
        return;
    }
    if (m_finger.holder() == Finger::Holder::KeySkill) m_finger.cancelSkill();
    m_finger.down(Finger::Holder::KeySkill, skill.position);
    m_finger.move(m_pointer);
}

void KeyboardMouse::switchWeapon(bool next)
{
    const std::optional<VqFightView> fight = liveFightOf(runningScene());
    if (!fight || !fight->weaponArrowsShown || m_finger.holder() == Finger::Holder::KeySkill) return;
    m_finger.tap(next ? fight->nextWeaponArrow : fight->previousWeaponArrow);
}

void KeyboardMouse::pressRage()
{
    const std::optional<VqFightView> fight = liveFightOf(runningScene());
    if (fight && fight->rageButtonShown) m_finger.tap(fight->rageButton);
}

// The fight's back key is its pause button; over a dialog P does nothing, Escape closes it.
void KeyboardMouse::pause()
{
    if (liveFightOf(runningScene())) m_back();
}

void KeyboardMouse::pressMainButton()
{
    if (liveFightOf(runningScene())) return;
    if (const std::optional<ScreenButton> button = mainButton(runningScene()))
        m_finger.tap(button->centre());
    else if (frontWaitsForATap(runningScene()))
        m_finger.tap(kAnywhereTap);
}

// In a fight the wheel switches weapons (up: the previous one); over the chapter carousel it turns
// a page (up: back); elsewhere it drags the list under the pointer as a finger would, a notch at a
// time (up: towards the list's top).
void KeyboardMouse::turnWheel(int steps)
{
    if (liveFightOf(runningScene())) {
        switchWeapon(steps < 0);
        return;
    }
    if (showsChapterCarousel(runningScene())) {
        turnCarousel(steps < 0);
        return;
    }
    if (m_finger.isDown()) return;
    const engine::Vec2 end{m_pointer.x, m_pointer.y - float(steps) * kWheelDrag};
    m_finger.down(Finger::Holder::Mouse, m_pointer);
    m_finger.move({m_pointer.x, (m_pointer.y + end.y) / 2});
    m_finger.move(end);
    m_finger.up(end);
}

// The carousel pages as the finger drags it: a drag to the left brings the next chapter.
void KeyboardMouse::turnCarousel(bool forward)
{
    if (m_finger.isDown() || !showsChapterCarousel(runningScene())) return;
    const float dx = forward ? -kPageDrag : kPageDrag;
    m_finger.down(Finger::Holder::Mouse, kCarouselMiddle);
    m_finger.move({kCarouselMiddle.x + dx, kCarouselMiddle.y});
    m_finger.up({kCarouselMiddle.x + dx, kCarouselMiddle.y});
}

}   // namespace desktop
