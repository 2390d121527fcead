#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Finger.h"
#include "PadMarker.h"
#include "engine/base/Geometry.h"

union SDL_Event;
struct _SDL_GameController;

namespace desktop {

// Game controllers (SDL's game-controller API), plugged in and out while the game runs, as touches
// and the back key. In a fight the left stick moves an aim cursor over the battlefield, the right
// trigger fires at it, the left trigger presses the rage button, the shoulders switch weapons, A, X
// and Y arm the three skills (let go: cast at the cursor), Start pauses and B is the back key. In
// menus, and over a dialog in a fight, the stick or the pad moves a highlight between the buttons of
// the front layer, A presses it (or, over a guide that waits for a tap anywhere, taps), Start
// presses the screen's main button. Owns the open controllers and its marker; points at the finger
// it moves.
class PadControls {
public:
    using BackKey = std::function<void()>;
    PadControls(Finger& finger, BackKey back);
    ~PadControls();
    PadControls(const PadControls&) = delete;
    PadControls& operator=(const PadControls&) = delete;

    bool handle(const SDL_Event& event);   // answers whether the event was one of its own
    void beforeFrame();                    // the stick and the triggers, once a frame; the marker follows
    void closeAll();                       // before SDL goes

    bool isConnected() const { return !m_pads.empty(); }
    engine::Vec2 cursor() const { return m_cursor; }
    std::optional<engine::Vec2> highlight() const;   // the highlighted button's centre, in menus
    const PadMarker& marker() const { return m_marker; }

    static constexpr float kCursorSpeed = 600;   // points a second with the stick pushed all the way

private:
    void open(int deviceIndex);
    void close(int instanceId);
    void onButton(int button, bool down);
    void steerCursor(float dx, float dy);
    void followTriggers(bool fire, bool rage);
    void steerHighlight(int dx, int dy);
    void pressHighlighted();
    void showHighlight();

    Finger& m_finger;
    BackKey m_back;
    std::vector<_SDL_GameController*> m_pads;
    PadMarker m_marker;
    engine::Vec2 m_cursor{400, 240};
    int m_skillButton = -1;    // the face button holding a skill armed
    bool m_rageHeld = false;   // the left trigger is in, pressed once
    bool m_highlighted = false;
    engine::Vec2 m_highlight;         // the centre of the highlighted button
    std::string m_frontHandlers;      // the front layer's buttons when it was highlighted: another layer starts afresh
    int m_stickX = 0, m_stickY = 0;   // the stick's direction in menus, and the frames until it repeats
    int m_stickRepeat = 0;
};

}   // namespace desktop
