#pragma once
#include "Finger.h"
#include "engine/base/Geometry.h"

union SDL_Event;

namespace desktop {

// The mouse and the keyboard, as touches and the back key. The mouse is the finger; in a fight
// 1, 2 and 3 arm a skill button at the pointer and a click casts it, Q and E (and the wheel) switch
// weapons, Space presses the rage button, P opens the pause dialog; in menus Enter presses the
// screen's main button (or closes a guide that waits for a tap anywhere), the arrows turn the
// chapter carousel a page and the wheel turns it too, or drags the list under the pointer. Escape is the back key
// everywhere. What is on screen is read at each event (the fight's view, the front buttons), so
// the same keys work whichever screen shows. Points at the finger it moves; owns nothing.
class KeyboardMouse {
public:
    using BackKey = std::function<void()>;
    KeyboardMouse(Finger& finger, BackKey back) : m_finger(finger), m_back(std::move(back)) {}

    // Answers whether the event was one of its own.
    bool handle(const SDL_Event& event);

private:
    void onButtonDown(engine::Vec2 at);
    void onButtonUp(engine::Vec2 at);
    void onMotion(engine::Vec2 at);
    void onKey(int key);
    void armSkill(int button);
    void switchWeapon(bool next);
    void pressRage();
    void pause();
    void pressMainButton();
    void turnCarousel(bool forward);
    void turnWheel(int steps);

    static engine::Vec2 designPoint(int windowX, int windowY);

    Finger& m_finger;
    BackKey m_back;
    engine::Vec2 m_pointer{400, 240};   // where the mouse was last seen, in design space
};

}   // namespace desktop
