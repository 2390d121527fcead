/*
 * Turns elapsed time into a frame index and puts that frame on a sprite. A finite animation is
 * stepped by the base class and picks its frame from a fraction of the whole duration, while an
 * endless one skips that and adds up its own clock. Both ways end in showFrame, which needs the
 * sprite that startWithTarget found and that stop lets go of.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// Ticks of 1/60 s add up slightly short of a frame's boundary; this margin lets a frame change on
// the tick where its time is reached.
constexpr double kBoundaryMargin = 1e-5;
}   // namespace

Animate* Animate::create(Animation* animation)
{
    if (!animation) {
        log("Animate: no animation to run");
        return nullptr;
    }
    auto* animate = new Animate();
    animate->m_animation = animation;
    animate->setDuration(animation->getDuration() * float(animation->getLoops()));
    return autoreleased(animate);
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_endlessTime = 0;
    m_sprite = dynamic_cast<Sprite*>(target);
    m_original = {};
    if (!m_sprite) {
        log("Animate: the target node is not a sprite");
        return;
    }
    m_original.frame = m_sprite->displayFrame();
    m_original.texture = m_sprite->getTexture();
    m_original.rect = m_sprite->getTextureRect();
}

bool Animate::isDone() const
{
    return !m_animation->isEndless() && ActionInterval::isDone();
}

void Animate::step(float dt)
{
    if (!m_animation->isEndless()) {
        ActionInterval::step(dt);
        return;
    }
    m_elapsed += dt;
    m_endlessTime += dt;
    showFrameAt(m_endlessTime);
}

void Animate::update(float t)
{
    // Endless animations reach here only from a parent action; their duration is just as long.
    if (m_animation->isEndless()) {
        showFrameAt(double(t) * m_duration);
        return;
    }
    const std::size_t count = m_animation->getFrames().size();
    const double delay = m_animation->getDelayPerUnit();
    if (count == 0) return;
    const double total = double(count) * m_animation->getLoops();
    // With 4 frames, 2 loops and a delay of 0.5 s, total is 8 and the duration 4 s: t = 0.625 is
    // 2.5 s, unit 5, frame 5 % 4 = 1. At t = 1 the floor gives 8, which the clamp holds at 7, so
    // the run ends on the last frame instead of wrapping to the first.
    double units = delay > 0 ? (double(t) * m_duration + kBoundaryMargin) / delay : total;
    units = std::clamp(std::floor(units), 0.0, total - 1);
    showFrame(static_cast<std::size_t>(units) % count);
}

void Animate::showFrameAt(double seconds)
{
    const std::size_t count = m_animation->getFrames().size();
    const double delay = m_animation->getDelayPerUnit();
    if (count == 0) return;
    const double units = delay > 0 ? std::floor((seconds + kBoundaryMargin) / delay) : 0;
    // The wrap is done while the value is still a double, so the conversion to an index only sees
    // numbers from 0 to below count, however long the run.
    showFrame(static_cast<std::size_t>(std::fmod(std::max(0.0, units), double(count))));
}

void Animate::showFrame(std::size_t index)
{
    if (!m_sprite) return;
    SpriteFrame* frame = m_animation->getFrames()[index].get();
    // Many ticks fall within one frame's delay; the sprite is touched only when the frame changes.
    if (!m_sprite->isFrameDisplayed(frame)) m_sprite->setDisplayFrame(frame);
}

void Animate::stop()
{
    // A second stop finds m_sprite null and restores nothing.
    if (m_sprite && m_animation->getRestoreOriginalFrame()) {
        if (m_original.frame) {
            m_sprite->setDisplayFrame(m_original.frame);
        } else {
            // A sprite that showed a plain picture (or nothing) gets that back.
            m_sprite->setTexture(m_original.texture);
            m_sprite->setTextureRect(m_original.rect);
        }
    }
    m_sprite = nullptr;
    m_original = {};
    ActionInterval::stop();
}

Animate* Animate::reverse() const
{
    std::vector<SpriteFrame*> frames;
    const auto& source = m_animation->getFrames();
    for (auto it = source.rbegin(); it != source.rend(); ++it) frames.push_back(it->get());
    Animation* reversed = Animation::create(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    reversed->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(reversed);
}

}   // namespace engine
