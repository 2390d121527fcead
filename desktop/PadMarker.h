#pragma once
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/DrawNode.h"

namespace engine {
class Scene;
}

namespace desktop {

// What the gamepad points at, drawn over the running scene: a ring for the aim cursor on the
// battlefield, or a frame round the highlighted button in a menu. The host draws it; the game never
// sees it (it takes no touches). Owns its drawing node, which it lays over whichever scene runs.
class PadMarker {
public:
    PadMarker();
    ~PadMarker();
    PadMarker(const PadMarker&) = delete;
    PadMarker& operator=(const PadMarker&) = delete;

    void showCursor(engine::Scene* scene, engine::Vec2 at);
    void showFrame(engine::Scene* scene, const engine::Rect& box);
    void hide();

    const engine::DrawNode* node() const { return m_node.get(); }

private:
    void attachTo(engine::Scene* scene);

    engine::Ptr<engine::DrawNode> m_node;
    engine::Vec2 m_cursorAt{-1, -1};
    engine::Rect m_frame;
    enum class Shape { None, Cursor, Frame } m_shape = Shape::None;
};

}   // namespace desktop
