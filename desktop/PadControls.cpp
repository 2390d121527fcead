/*
 * Turns controller input into touches of one shared finger, back-key calls and a marker on screen.
 * Button and plug events come in through handle(), while sticks and triggers are polled in
 * beforeFrame(). Both ask whether a live fight is running and take either the fight's path or the
 * menus'. The finger's holder decides which control may move it, so an armed skill and the firing
 * trigger do not pull at the same touch. The cursor and the highlight persist between calls.
 */
#include "PadControls.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "AutoPlayer.h"
#include "GameApplication.h"
#include "ScreenButtons.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace desktop {

namespace {
// SDL's axes run from -32768 to 32767, so a full push left or up comes out a hair past -1;
// beforeFrame() clamps it.
constexpr float kAxisFull = 32767;
constexpr float kDeadZone = 0.25f;   // of the stick's travel, for worn sticks that never centre
constexpr float kTriggerIn = 0.5f;
// Cursor steps assume beforeFrame() runs 60 times a second; another rate changes the cursor's real
// speed.
constexpr float kTick = 1.0f / 60;
constexpr int kFirstRepeat = 20, kRepeat = 8;   // frames before a held stick steps again in menus

engine::Scene* runningScene()
{
    return engine::Director::shared()->getRunningScene();
}

// The result indexes the fight's skills; -1 marks a button that casts none.
int skillOfButton(int button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return 0;
    case SDL_CONTROLLER_BUTTON_X: return 1;
    case SDL_CONTROLLER_BUTTON_Y: return 2;
    default: return -1;
    }
}
}   // namespace

// The finger is held by reference and must outlive its use here. The back callback is called
// unchecked, so it must not be empty.
PadControls::PadControls(Finger& finger, BackKey back) : m_finger(finger), m_back(std::move(back))
{
}

PadControls::~PadControls()
{
    closeAll();
}

void PadControls::closeAll()
{
    // Emptying the list afterwards lets the destructor run this again after an explicit call
    // without closing a pad twice.
    for (SDL_GameController* pad : m_pads) SDL_GameControllerClose(pad);
    m_pads.clear();
    m_marker.hide();
}

void PadControls::open(int deviceIndex)
{
    // A device index can shift as pads come and go, so pads are told apart by instance id. A pad
    // opened twice would be listed twice and its stick counted double.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* pad : m_pads)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) m_pads.push_back(pad);
}

void PadControls::close(int instanceId)
{
    auto found = std::find_if(m_pads.begin(), m_pads.end(), [instanceId](SDL_GameController* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instanceId;
    });
    // A pad that was not opened here, or failed to open, has no entry to close.
    if (found == m_pads.end()) return;
    SDL_GameControllerClose(*found);
    m_pads.erase(found);
    if (m_pads.empty()) {
        // The last pad is gone: whatever it held is let go, and its marker goes with it.
        const Finger::Holder holder = m_finger.holder();
        if (holder == Finger::Holder::PadTrigger || holder == Finger::Holder::PadSkill) m_finger.letGo();
        m_skillButton = -1;
        m_marker.hide();
    }
}

bool PadControls::handle(const SDL_Event& event)
{
    // SDL puts a device index in the added event's "which" but an instance id in the removed
    // event's.
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN: onButton(event.cbutton.button, true); return true;
    case SDL_CONTROLLERBUTTONUP: onButton(event.cbutton.button, false); return true;
    default: return false;
    }
}

void PadControls::onButton(int button, bool down)
{
    const std::optional<VqFightView> fight = liveFightOf(runningScene());
    // Handled ahead of the fight check, so B means the same in fights and menus.
    if (button == SDL_CONTROLLER_BUTTON_B) {
        if (down) m_back();
        return;
    }
    if (!fight) {
        // The skill was armed in the fight, but the button comes up after a dialog or another
        // scene took over: the skill is dropped, not cast.
        if (m_skillButton == button && !down) {
            m_skillButton = -1;
            if (m_finger.holder() == Finger::Holder::PadSkill) m_finger.cancelSkill();
        }
        if (!down) return;
        switch (button) {
        case SDL_CONTROLLER_BUTTON_A: pressHighlighted(); break;
        case SDL_CONTROLLER_BUTTON_START:
            if (const std::optional<ScreenButton> main = mainButton(runningScene())) m_finger.tap(main->centre());
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: steerHighlight(-1, 0); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: steerHighlight(1, 0); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: steerHighlight(0, 1); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: steerHighlight(0, -1); break;
        default: break;
        }
        return;
    }
    const int skill = skillOfButton(button);
    if (skill >= 0) {
        // One skill at a time: another face button is ignored until the arming one comes up.
        if (down && m_skillButton < 0) {
            if (!fight->skills[skill].ready) {
                m_finger.tap(fight->skills[skill].position);   // the button answers: not yet
                return;
            }
            m_skillButton = button;
            // The touch has to start on the skill's own button and then be dragged to the cursor;
            // started at the cursor, it would not land on the skill.
            m_finger.down(Finger::Holder::PadSkill, fight->skills[skill].position);
            m_finger.move(m_cursor);
        } else if (!down && m_skillButton == button) {
            // Let go: the skill is cast where the cursor is.
            m_skillButton = -1;
            // Something else took the finger since the press, so this release must not move or
            // lift it.
            if (m_finger.holder() != Finger::Holder::PadSkill) return;
            m_finger.move(m_cursor);
            m_finger.up(m_cursor);
        }
        return;
    }
    // Shoulders and Start wait while a skill is armed, since their taps need the same finger.
    if (!down || m_finger.holder() == Finger::Holder::PadSkill) return;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        if (fight->weaponArrowsShown) m_finger.tap(fight->previousWeaponArrow);
        break;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        if (fight->weaponArrowsShown) m_finger.tap(fight->nextWeaponArrow);
        break;
    case SDL_CONTROLLER_BUTTON_START: m_back(); break;   // the fight's back key is its pause button
    default: break;
    }
}

void PadControls::beforeFrame()
{
    if (m_pads.empty()) return;
    float x = 0, y = 0, fire = 0, rage = 0;
    // Sticks of several pads add up and the deepest trigger counts: two sticks at 0.8 make 1.6,
    // clamped to 1 below.
    for (SDL_GameController* pad : m_pads) {
        x += SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / kAxisFull;
        y += SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / kAxisFull;
        fire = std::max(fire, SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) / kAxisFull);
        rage = std::max(rage, SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT) / kAxisFull);
    }
    x = std::clamp(x, -1.0f, 1.0f);
    y = -std::clamp(y, -1.0f, 1.0f);   // the stick's y runs down, the canvas's up
    // The dead zone is measured on the stick's distance, not per axis: (0.2, 0.2) is 0.28 from the
    // centre and counts as pushed.
    const bool pushed = std::hypot(x, y) > kDeadZone;

    if (liveFightOf(runningScene())) {
        // Steering comes before the triggers and the marker, so that both use this frame's cursor.
        if (pushed) steerCursor(x, y);
        followTriggers(fire > kTriggerIn, rage > kTriggerIn);
        m_marker.showCursor(runningScene(), m_cursor);
        return;
    }
    // Out of the fight, or a dialog over it: what the pad held is let go.
    if (m_finger.holder() == Finger::Holder::PadTrigger) m_finger.lift();
    // Kept up to date here too, so that a trigger held through a dialog is not taken for a fresh
    // pull when the fight resumes.
    m_rageHeld = rage > kTriggerIn;
    // The longer axis wins and a tie goes sideways: (0.6, 0.6) gives dx 1, dy 0.
    const int dx = pushed && std::fabs(x) >= std::fabs(y) ? (x > 0 ? 1 : -1) : 0;
    const int dy = pushed && std::fabs(y) > std::fabs(x) ? (y > 0 ? 1 : -1) : 0;
    if (dx != m_stickX || dy != m_stickY) {
        m_stickX = dx, m_stickY = dy;
        // A new direction steps at once, then again after 20 frames, then every 8: frames 0, 20,
        // 28, 36.
        m_stickRepeat = kFirstRepeat;
        if (dx || dy) steerHighlight(dx, dy);
    } else if ((dx || dy) && --m_stickRepeat <= 0) {
        m_stickRepeat = kRepeat;
        steerHighlight(dx, dy);
    }
    showHighlight();
}

void PadControls::steerCursor(float dx, float dy)
{
    // A full push moves 600 / 60 = 10 points a frame; the limits keep the cursor on the 800 by 480
    // canvas and no lower than kLowestAim.
    m_cursor.x = std::clamp(m_cursor.x + dx * kCursorSpeed * kTick, 0.0f, 800.0f);
    m_cursor.y = std::clamp(m_cursor.y + dy * kCursorSpeed * kTick, AutoPlayer::kLowestAim, 480.0f);
}

void PadControls::followTriggers(bool fire, bool rage)
{
    // Firing follows the trigger's level: one kept in while a skill is armed takes the finger as
    // soon as it is free.
    const Finger::Holder holder = m_finger.holder();
    if (holder == Finger::Holder::PadSkill) {
        m_finger.move(m_cursor);
    } else if (fire && holder == Finger::Holder::None) {
        m_finger.down(Finger::Holder::PadTrigger, m_cursor);
    } else if (holder == Finger::Holder::PadTrigger) {
        if (fire)
            m_finger.move(m_cursor);
        else
            m_finger.up(m_cursor);
    }
    // Rage answers to the pull alone. A pull made while the button is hidden is used up, and the
    // trigger must come out before it counts again.
    if (rage && !m_rageHeld)
        if (const std::optional<VqFightView> fight = liveFightOf(runningScene()); fight && fight->rageButtonShown)
            m_finger.tap(fight->rageButton);
    m_rageHeld = rage;
}

// ---- Menus ----

std::optional<engine::Vec2> PadControls::highlight() const
{
    // The flag can stay set from the last menu while a fight runs, hence the second test.
    if (!m_highlighted || liveFightOf(runningScene())) return std::nullopt;
    return m_highlight;
}

void PadControls::showHighlight()
{
    const std::vector<ScreenButton> buttons = frontButtons(runningScene());
    std::string handlers;
    // The handler names in order serve as the layer's fingerprint; a changed list drops the old
    // highlight.
    for (const ScreenButton& button : buttons) handlers += button.handler + ' ';
    if (handlers != m_frontHandlers) m_highlighted = false;
    m_frontHandlers = handlers;
    // No highlight is left at this point, because an empty list never matches one that had
    // buttons. pressHighlighted() relies on that to reach its tap-anywhere case.
    if (buttons.empty()) {
        m_marker.hide();
        return;
    }
    // The button nearest the one highlighted last, so that the highlight stays put while a screen
    // rebuilds its buttons; on a new layer its main button, else its first.
    std::size_t chosen = 0;
    if (m_highlighted) {
        float nearest = buttons[0].centre().distance(m_highlight);
        for (std::size_t i = 1; i < buttons.size(); ++i)
            if (buttons[i].centre().distance(m_highlight) < nearest) nearest = buttons[i].centre().distance(m_highlight), chosen = i;
    } else if (const std::optional<ScreenButton> main = mainButton(runningScene())) {
        // mainButton() answers with a copy, so its index is found again by its centre.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i].centre() == main->centre()) chosen = i;
    }
    m_highlighted = true;
    m_highlight = buttons[chosen].centre();
    m_marker.showFrame(runningScene(), buttons[chosen].box);
}

void PadControls::steerHighlight(int dx, int dy)
{
    // The layer may have changed since the last frame, so the highlight is settled on the present
    // buttons before it moves; the second call redraws the frame. With no button that way, it
    // stays put.
    showHighlight();
    if (!m_highlighted) return;
    const std::vector<ScreenButton> buttons = frontButtons(runningScene());
    if (const std::optional<std::size_t> next = buttonToward(buttons, m_highlight, dx, dy)) m_highlight = buttons[*next].centre();
    showHighlight();
}

void PadControls::pressHighlighted()
{
    showHighlight();
    if (m_highlighted)
        m_finger.tap(m_highlight);
    else if (frontWaitsForATap(runningScene()))
        m_finger.tap(kAnywhereTap);
}

}   // namespace desktop
