#pragma once
#include "engine/scene/Node.h"

// The screen's red edge (the post hit, low hit points, a boss coming), drawn as four strips of the
// edge picture around the screen: its middle is wholly clear, and a renderer would blend every
// pixel of it (a full-screen picture costs ~2.7 ms a frame on the software renderer). Fade it
// by its own opacity; its strips inherit it. Starts clear.
class VqScreenEdge : public engine::Node {
public:
    static constexpr float kBand = 40;   // the edge picture's red lies within this of the screen's sides

    static VqScreenEdge* create();
    bool init() override;

private:
    VqScreenEdge() = default;
};
