#pragma once
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// The white flash of a body that is hit: for a few frames its picture of the moment is added over
// it twice, so it lights up nearly white inside its dark outline; under a hail of hits it flashes
// at most five times a second, so the body keeps its colours between. Owns its two pictures; is
// a child of the actor beside the body it lights. Cosmetic only.
class VqHitFlash : public engine::Node {
public:
    static VqHitFlash* create();
    bool init();

    bool show(const engine::Sprite& body);   // lights up the body's frame as it shows now, unless resting; whether it did

private:
    VqHitFlash() = default;

    engine::Ptr<engine::Sprite> m_layers[2];
    bool m_resting = false;   // just flashed
};
