#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "AimGeometry.h"
#include "CasualHand.h"
#include "InputScript.h"
#include "battle/VqFightView.h"   // the fight's read-only view: the one game type the bot reads

namespace desktop {

// The built-in player (--autoplay). Before each tick it reads the fight as VqFightView shows it and
// answers with the finger events a person would make, which the host delivers through the touch
// dispatcher (and records). It taps guides and dialogs away, uses rage as soon as its button shows,
// strikes or bombs the thickest cluster of monsters and draws the line through the nearest ones as
// soon as each skill is ready, holds the finger down on the battlefield while a monster is there,
// keeps it on a boss while one is on screen, else on a standing prop with monsters around it while
// none presses the post, else on the monster nearest the post (where it will be when a bullet gets
// there) and lets go for good once the fight has a result. No randomness and no clock: the same
// views give the same events. That is the expert (the default); the casual player plays through a
// CasualHand, which makes it late, loose and human, shoots throwers and brutes first while nothing
// presses the post and bombs a lone boss. Owns the state of its finger and the casual's hand.
class AutoPlayer {
public:
    enum class Style { Expert, Casual };
    // `seed` is the game's: the casual hand's own stream is derived from it.
    explicit AutoPlayer(Style style = Style::Expert, uint32_t seed = 1);

    // The events to deliver before the tick of `frame`; `view` is null outside a fight.
    std::vector<InputEvent> decide(unsigned long frame, const VqFightView* view);
    bool isFinished() const { return m_finished; }   // a fight ended: the bot lets others play

    // Where to touch to hit the active monster nearest the post (a boss on screen before any other),
    // leading it by the bullet's flight time; nothing when no monster is on the field.
    static std::optional<engine::Vec2> aimPoint(const VqFightView& view);

    // Touches below this height do not aim (the bottom strip of the player and the HUD).
    static constexpr float kLowestAim = desktop::kLowestAim;
    // Where the finger first goes down: over the battlefield's centre, clear of every button.
    static constexpr float kSafeX = 400, kSafeY = 240;

private:
    InputEvent touch(unsigned long frame, InputEvent::Type type, engine::Vec2 at);
    std::vector<InputEvent> tapButton(unsigned long frame, engine::Vec2 at);
    // The skills: a ready one is pressed (nothing when none is worth casting), and the finger that
    // pressed it casts it or draws the line on the next frames.
    std::vector<InputEvent> pressSkill(unsigned long frame, const VqFightView& view);
    std::vector<InputEvent> continueSkill(unsigned long frame, const VqFightView* view);
    bool reacted(CasualHand::Cue cue, bool shown, unsigned long frame);   // at once for the expert
    std::optional<engine::Vec2> aimFor(const VqFightView& view, unsigned long frame);

    enum class Gesture { None, Casting, Drawing };

    bool m_fingerDown = false;
    bool m_tapping = false;    // a tap on an overlay is halfway: lift it next frame
    bool m_finished = false;   // the fight has a result: the bot is done
    Gesture m_gesture = Gesture::None;
    int m_castButton = -1;   // the strike's or the bomb's, while casting
    engine::Vec2 m_finger;
    std::unique_ptr<CasualHand> m_hand;   // the casual player's; none for the expert
};

}   // namespace desktop
