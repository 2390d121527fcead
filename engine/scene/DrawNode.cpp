/*
 * Collects coloured square points and hands the whole list to the render context at each draw, in
 * the order they were added; the list keeps growing until clear() empties it.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/RenderContext.h"

namespace engine {

DrawNode* DrawNode::create()
{
    return autoreleased(new DrawNode());
}

void DrawNode::drawPoint(Vec2 position, float size, Color4B color)
{
    m_points.push_back({position, size, color});
}

void DrawNode::drawPoints(const std::vector<Vec2>& positions, float size, Color4B color)
{
    for (Vec2 position : positions) m_points.push_back({position, size, color});
}

void DrawNode::clear()
{
    m_points.clear();
}

void DrawNode::draw(RenderContext& context)
{
    for (const Point& point : m_points) context.drawPoint(point.position, point.size, point.color);
}

}   // namespace engine
