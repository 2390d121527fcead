#pragma once
#include <functional>

#include "InputScript.h"
#include "engine/base/Geometry.h"

namespace desktop {

// The one finger of the game, shared by every control of the desktop: the mouse, the keys and the
// gamepad move it, and each of its moves goes out as an input event (recorded and delivered by the
// host), so the game only ever sees touches. Remembers who holds it and where it is; owns nothing.
class Finger {
public:
    enum class Holder { None, Mouse, KeySkill, PadTrigger, PadSkill };
    using Sink = std::function<void(InputEvent::Type type, engine::Vec2 at)>;

    explicit Finger(Sink sink) : m_sink(std::move(sink)) {}

    bool isDown() const { return m_holder != Holder::None; }
    Holder holder() const { return m_holder; }
    engine::Vec2 at() const { return m_at; }

    void down(Holder holder, engine::Vec2 at);   // lifts it first when another holder has it
    void move(engine::Vec2 at);                  // only while down, and only when it moves
    void up(engine::Vec2 at);
    void lift()
    {
        if (isDown()) up(m_at);
    }   // where it is
    // Lets go of a skill without casting it: over the bottom strip, where a skill is not cast.
    void cancelSkill()
    {
        if (isDown()) up(kCancelPoint);
    }
    // Whoever holds it lets go: a skill without being cast, a trigger where it is.
    void letGo();
    // Presses a button and lets go of it; a held trigger (mouse or pad) goes down again where it
    // was, so the soldier fires on; a skill held is let go without being cast.
    void tap(engine::Vec2 at);

    static constexpr engine::Vec2 kCancelPoint{400, 40};

private:
    Sink m_sink;
    Holder m_holder = Holder::None;
    engine::Vec2 m_at;
};

}   // namespace desktop
