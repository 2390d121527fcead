#pragma once
#include <cstdint>
#include <optional>

#include "battle/VqFightView.h"
#include "engine/base/Random.h"

namespace desktop {

// The casual built-in player's hand and eye (--autoplay casual): what makes it play like a person
// rather than a machine. It sees a cue (a guide, the rage button, a skill ready) and acts on it
// after a drawn delay; it keeps a target for a while, turns to a new one late, drags the finger
// at a person's speed and aims with an error that grows with the target's speed and distance;
// it casts skills late and now and then off the mark, and switches weapons once in a long while.
// Its draws come from a stream of its own, derived from the game's seed, so it never changes
// what the game draws, and the same seed gives the same hand. Owns its stream and what it
// remembers of its target; points at nothing.
class CasualHand {
public:
    explicit CasualHand(uint32_t gameSeed);

    enum class Cue { Overlay, Rage, Strike, Line, Bomb, WeaponSwitch };
    // True once `shown` has held for the delay drawn when it was first seen; false while it is
    // not shown (which forgets it).
    bool reacted(Cue cue, bool shown, unsigned long frame);

    // Where the finger goes this frame, from `finger` where it is: towards the kept target, with
    // the hand's error; nothing when no monster can be shot.
    std::optional<engine::Vec2> aim(const VqFightView& view, unsigned long frame, engine::Vec2 finger);

    // Where a skill aimed at `best` is let go: mostly there, sometimes off by most of its reach.
    engine::Vec2 castPoint(engine::Vec2 best, float reach);

    // The finger dragged from `from` towards `to` in one frame, at a person's speed.
    static engine::Vec2 dragged(engine::Vec2 from, engine::Vec2 to);

private:
    float gaussian();
    void pickTarget(const VqFightView& view, unsigned long frame);
    const VqFightView::Monster* findTarget(const VqFightView& view) const;

    engine::Random m_random;
    struct CueState {
        unsigned long seenAt = 0;   // 0: not shown
        unsigned long delay = 0;
    } m_cues[6];

    bool m_hasTarget = false;
    engine::Vec2 m_targetAt;   // where the kept target was last seen
    bool m_targetIsBoss = false;
    unsigned long m_keepUntil = 0;     // the frame it looks for another target
    unsigned long m_turnAt = 0;        // the finger starts for the new target at this frame
    unsigned long m_wobbleUntil = 0;   // the aim error is drawn again at this frame
    engine::Vec2 m_error;              // the hand's miss, across the line of fire
    float m_leadShare = 1;             // how much of the target's walk the hand allows for
};

}   // namespace desktop
