/*
 * Each press, move or lift updates the holder and position before calling m_sink, so a sink that
 * asks sees the new state.
 */
#include "Finger.h"

namespace desktop {

void Finger::down(Holder holder, engine::Vec2 at)
{
    // Even the same holder pressing again sends an Up first.
    if (isDown()) up(m_at);
    m_holder = holder;
    m_at = at;
    m_sink(InputEvent::Type::Down, at);
}

void Finger::move(engine::Vec2 at)
{
    if (!isDown() || at == m_at) return;
    m_at = at;
    m_sink(InputEvent::Type::Move, at);
}

void Finger::up(engine::Vec2 at)
{
    if (!isDown()) return;
    m_holder = Holder::None;
    m_at = at;
    m_sink(InputEvent::Type::Up, at);
}

void Finger::letGo()
{
    if (m_holder == Holder::KeySkill || m_holder == Holder::PadSkill)
        cancelSkill();
    else
        lift();
}

void Finger::tap(engine::Vec2 at)
{
    // Copied first, since letGo clears the holder and cancelling a skill moves m_at.
    const Holder holder = m_holder;
    const engine::Vec2 held = m_at;
    letGo();
    down(Holder::Mouse, at);
    up(at);
    if (holder == Holder::Mouse || holder == Holder::PadTrigger) down(holder, held);
}

}   // namespace desktop
