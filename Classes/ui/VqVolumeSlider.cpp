/*
 * Keeps a value from 0 to 1 and derives the fill's width and the knob's place from it. Dragging
 * uses the same setter as code does, then also calls the callback.
 */
#include "ui/VqVolumeSlider.h"

#include <algorithm>

#include "ui/VqCreate.h"

namespace {
constexpr float kTrackHeight = 8;
constexpr float kKnobHeight = 26;   // its width is the class's kKnobWidth
constexpr float kReach = 16;   // a finger this far from the track still takes the knob
const engine::Color4B kTrack{27, 36, 48, 255};
const engine::Color4B kFill{217, 169, 63, 255};
const engine::Color4B kKnob{244, 239, 226, 255};
}   // namespace

VqVolumeSlider* VqVolumeSlider::create(float width, std::function<void(float)> onChange)
{
    return vqCreate(new VqVolumeSlider(), width, std::move(onChange));
}

bool VqVolumeSlider::init(float width, std::function<void(float)> onChange)
{
    m_width = width;
    m_onChange = std::move(onChange);
    if (engine::LayerColor* track = engine::LayerColor::create(kTrack, width, kTrackHeight)) {
        track->setPosition(0, -kTrackHeight / 2);
        addChild(track);
    }
    m_fill = engine::LayerColor::create(kFill, width, kTrackHeight);
    m_knob = engine::LayerColor::create(kKnob, kKnobWidth, kKnobHeight);
    // Layout uses both pieces unchecked, so creation fails without them; the track alone may be
    // missing.
    if (!m_fill || !m_knob) return false;
    m_fill->setPosition(0, -kTrackHeight / 2);
    addChild(m_fill);
    addChild(m_knob);
    layOut();
    return true;
}

void VqVolumeSlider::setValue(float value)
{
    m_value = std::clamp(value, 0.0f, 1.0f);
    layOut();
}

bool VqVolumeSlider::isNear(engine::Vec2 worldPoint) const
{
    const engine::Vec2 at = convertToNodeSpace(worldPoint);
    // Measured from the track's centre line: a width of 200 accepts x from -16 to 216 and y from
    // -16 to 16.
    return at.x >= -kReach && at.x <= m_width + kReach && at.y >= -kReach && at.y <= kReach;
}

void VqVolumeSlider::dragTo(engine::Vec2 worldPoint)
{
    // A zero width gives 0 instead of a division by zero. At width 200, x = 250 gives 1.25, which
    // the setter clamps to 1.
    setValue(m_width > 0 ? convertToNodeSpace(worldPoint).x / m_width : 0);
    if (m_onChange) m_onChange(m_value);
}

void VqVolumeSlider::layOut()
{
    m_fill->setContentSize({m_width * m_value, kTrackHeight});
    m_knob->setPosition(m_width * m_value - kKnobWidth / 2, -kKnobHeight / 2);
}
