#pragma once
#include <functional>

#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"

// A volume slider: a dark track, its gold fill and a knob, placed by the track's left end. A
// finger that lands on it (or near it) drags the knob; the value (0..1) goes to `onChange` as it
// moves. Owns its three pieces (children); its dialog hands it the touches.
class VqVolumeSlider : public engine::Node {
public:
    static constexpr float kKnobWidth = 12;   // the knob stands half of it out at each end of the track

    static VqVolumeSlider* create(float width, std::function<void(float)> onChange);
    bool init(float width, std::function<void(float)> onChange);

    void setValue(float value);   // clamped to 0..1; tells no one
    float getValue() const { return m_value; }
    float getTrackWidth() const { return m_width; }
    bool isNear(engine::Vec2 worldPoint) const;   // on the track or a knob's height about it
    void dragTo(engine::Vec2 worldPoint);         // the value under the point, told to onChange

private:
    VqVolumeSlider() = default;
    void layOut();

    float m_width = 0;
    float m_value = 1;
    std::function<void(float)> m_onChange;
    engine::Ptr<engine::LayerColor> m_fill;
    engine::Ptr<engine::LayerColor> m_knob;
};
