/*
 * Draws the pad's mark as dots in a single node that moves from scene to scene. Each show call
 * first hangs the node in the given scene, then redraws it if the shape or place differs from the
 * one remembered, so calling it every frame costs little.
 */
#include "PadMarker.h"

#include <cmath>

#include "engine/scene/Scene.h"

namespace desktop {

namespace {
constexpr int kAboveEverything = 1 << 30;
constexpr float kCursorRadius = 14, kDot = 3;
constexpr int kCursorDots = 24;
const engine::Color4B kMarkColour{255, 236, 64, 230};
const engine::Color4B kCentreColour{255, 64, 32, 255};
}   // namespace

PadMarker::PadMarker() : m_node(engine::DrawNode::create())
{
}

PadMarker::~PadMarker()
{
    if (m_node) m_node->removeFromParentAndCleanup(true);
}

void PadMarker::attachTo(engine::Scene* scene)
{
    // A null scene leaves the node without a parent; its dots are kept.
    if (m_node->getParent() == scene) return;
    m_node->removeFromParentAndCleanup(true);
    if (scene) scene->addChild(m_node, kAboveEverything);
}

void PadMarker::showCursor(engine::Scene* scene, engine::Vec2 at)
{
    // Attached before the early return, since a new scene needs the node even when the drawing is
    // unchanged.
    attachTo(scene);
    if (m_shape == Shape::Cursor && at == m_cursorAt) return;
    m_shape = Shape::Cursor;
    m_cursorAt = at;
    m_node->clear();
    for (int i = 0; i < kCursorDots; ++i) {
        // The 24 dots stand 15 degrees apart: the first is 14 points right of the centre, the
        // seventh 14 above it.
        const float angle = 6.2831853f * float(i) / kCursorDots;
        m_node->drawPoint({at.x + kCursorRadius * std::cos(angle), at.y + kCursorRadius * std::sin(angle)}, kDot, kMarkColour);
    }
    m_node->drawPoint(at, kDot + 1, kCentreColour);
}

void PadMarker::showFrame(engine::Scene* scene, const engine::Rect& box)
{
    attachTo(scene);
    if (m_shape == Shape::Frame && box == m_frame) return;
    m_shape = Shape::Frame;
    m_frame = box;
    m_node->clear();
    // Dots a few points apart along the four sides, just outside the button.
    const float left = box.minX() - 4, right = box.maxX() + 4, bottom = box.minY() - 4, top = box.maxY() + 4;
    // For a box from x 100 to 150 the row runs from 96 to 152, and the right side's column stands
    // at 154.
    for (float x = left; x <= right; x += 4) {
        m_node->drawPoint({x, bottom}, kDot, kMarkColour);
        m_node->drawPoint({x, top}, kDot, kMarkColour);
    }
    for (float y = bottom; y <= top; y += 4) {
        m_node->drawPoint({left, y}, kDot, kMarkColour);
        m_node->drawPoint({right, y}, kDot, kMarkColour);
    }
}

void PadMarker::hide()
{
    // Forgetting the shape makes the next show call redraw.
    m_shape = Shape::None;
    if (m_node) m_node->removeFromParentAndCleanup(true);
}

}   // namespace desktop
