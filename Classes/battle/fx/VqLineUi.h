#pragma once
#include <cstddef>

#include "engine/scene/Node.h"

class VqBattleField;

// The glowing trail of the line skill over the HUD: the scene's line points, thick in the middle
// and thin at both ends. The tick shortens the trail from its old end, so the trail is the same
// whether frames are drawn or not; drawing only reads it. Points at the scene, which holds it in
// its HUD and keeps the points.
class VqLineUi : public engine::Node {
public:
    static VqLineUi* instance(VqBattleField* scene);
    bool init(VqBattleField* scene);

    void update(float dt) override;                       // trims the trail
    void draw(engine::RenderContext& context) override;   // drawLine

private:
    VqLineUi() = default;

    VqBattleField* m_gameScene = nullptr;
    std::size_t m_shownPoints = 0;   // the oldest points, drawn already: trimmed next
};
