#pragma once
#include "data/VqRecords.h"
#include "engine/scene/Node.h"

// What the pre-game screen says of the fight about to start: the chapter's title picture, which
// chapter and gate it is, and the pictures of the monsters its waves bring (a boss's too). Built
// once from the gate's records; owns its pictures and labels (children). Placed by its centre.
class VqGateBrief : public engine::Node {
public:
    static VqGateBrief* create(int gateId);
    bool init(int gateId);

private:
    VqGateBrief() = default;
    void addMonsters(const GATE_LOCAL_INFO& gate);
};
