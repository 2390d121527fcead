#pragma once
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Texture2D;

// What a node's draw() sees: its node-to-design-space transform, the opacity and tint it inherits,
// and drawing calls in its own node space. Batches consecutive draws of one texture and blend into
// one backend call; draws wholly transparent reach no backend. Points at the backend; owns only the pending batch and the clip stack.
class RenderContext {
public:
    explicit RenderContext(RenderBackend& backend);
    ~RenderContext();

    const AffineTransform& transform() const { return m_transform; }
    unsigned char displayedOpacity() const { return m_opacity; }
    Color3B displayedColor() const { return m_color; }

    // A textured quad: the part `textureRect` (in texture pixels, y down from the top-left) of
    // `texture`, drawn over `quad` (node space). Colour multiplies with the inherited tint/opacity.
    void drawTexture(const Texture2D* texture, const Rect& textureRect, const Rect& quad, Color4B color, bool flipX = false,
                     bool flipY = false, bool rotated = false, BlendMode blend = BlendMode::Alpha);
    void drawSolidRect(const Rect& quad, Color4B color);
    void drawPoint(Vec2 point, float size, Color4B color);
    void drawTriangles(const Texture2D* texture, const std::vector<Vertex>& nodeSpaceVertices, const std::vector<int>& indices,
                       BlendMode blend = BlendMode::Alpha);
    void pushClip(const Rect& nodeSpaceRect);   // intersected with the current clip
    void popClip();
    void flush();

    // Used by Node::visit to descend the tree.
    struct State {
        AffineTransform transform;
        unsigned char opacity;
        Color3B color;
    };
    State save() const { return {m_transform, m_opacity, m_color}; }
    void restore(const State& state);
    void enterNode(const AffineTransform& nodeToParent, unsigned char opacity, Color3B color);

private:
    void appendTriangles(const BackendTexture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                         BlendMode blend);

    RenderBackend& m_backend;
    AffineTransform m_transform;
    unsigned char m_opacity = 255;
    Color3B m_color;
    std::vector<Rect> m_clips;
    // Pending batch
    const BackendTexture* m_batchTexture = nullptr;
    BlendMode m_batchBlend = BlendMode::Alpha;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
};

}   // namespace engine
