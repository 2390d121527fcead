#pragma once
#include <optional>
#include <vector>

#include "InputScript.h"
#include "battle/VqFightView.h"   // the fight's read-only view: the one game type the bot reads

namespace desktop {

// The built-in player (--autoplay). Before each tick it reads the fight as VqFightView shows it
// and answers with the finger events a person would make, which the host delivers through the
// touch dispatcher (and records). It taps guides and dialogs away, holds the finger down on the
// battlefield while a monster is there, keeps it on the monster nearest the post (where it will be
// when a bullet gets there) and lets go for good once the fight has a result. No randomness and
// no clock: the same views give the same events. Owns nothing but the state of its finger.
class AutoPlayer {
public:
    // The events to deliver before the tick of `frame`; `view` is null outside a fight.
    std::vector<InputEvent> decide(unsigned long frame, const VqFightView* view);
    bool isFinished() const { return m_finished; }   // a fight ended: the bot lets others play

    // Where to touch to hit the active monster nearest the post, leading it by the bullet's flight
    // time; nothing when no monster is on the field.
    static std::optional<engine::Vec2> aimPoint(const VqFightView& view);

    // Touches below this height do not aim (the bottom strip of the player and the HUD).
    static constexpr float kLowestAim = 61;
    // Where the finger first goes down: over the battlefield's centre, clear of every button.
    static constexpr float kSafeX = 400, kSafeY = 240;

private:
    InputEvent touch(unsigned long frame, InputEvent::Type type, engine::Vec2 at);

    bool m_fingerDown = false;
    bool m_tapping = false;       // a tap on an overlay is halfway: lift it next frame
    bool m_finished = false;      // the fight has a result: the bot is done
    engine::Vec2 m_finger;
};

} // namespace desktop
