#pragma once
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Square points drawn in its own node space until cleared; size is the side in points.
// Owns only its list of points.
class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawPoint(Vec2 position, float size, Color4B color);
    void drawPoints(const std::vector<Vec2>& positions, float size, Color4B color);
    void clear();
    std::size_t getPointCount() const { return m_points.size(); }

    void draw(RenderContext& context) override;

protected:
    DrawNode() = default;

    struct Point {
        Vec2 position;
        float size;
        Color4B color;
    };
    std::vector<Point> m_points;
};

}   // namespace engine
