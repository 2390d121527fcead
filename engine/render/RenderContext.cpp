/*
 * Turns drawing calls made in node space into batches of design-space triangles for the backend.
 * Each shape ends in appendTriangles, which applies the current transform, tint and opacity while
 * copying vertices, so later state changes do not affect what is queued. The clip is not stored
 * with the vertices, which is why clip changes flush first. enterNode compounds onto the current
 * state, and restore puts back a state taken earlier with save.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

unsigned char multiply(unsigned char a, unsigned char b)
{
    // Rounds to nearest, so 255 leaves the other factor unchanged; 1 x 127 gives 0 and 1 x 128
    // gives 1.
    return static_cast<unsigned char>((unsigned(a) * b + 127) / 255);
}

Rect intersection(const Rect& a, const Rect& b)
{
    const float minX = std::max(a.minX(), b.minX());
    const float minY = std::max(a.minY(), b.minY());
    const float maxX = std::min(a.maxX(), b.maxX());
    const float maxY = std::min(a.maxY(), b.maxY());
    // Rectangles that do not meet give a zero size, never a negative one: spans 0 to 10 and 20 to
    // 30 give a width of 0 at 20.
    return {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
}

}   // namespace

RenderContext::RenderContext(RenderBackend& backend) : m_backend(backend)
{
    // Room for 1024 quads, at 4 vertices and 6 indices each, before the batch has to grow.
    m_vertices.reserve(4096);
    m_indices.reserve(6144);
}

RenderContext::~RenderContext()
{
    // The last batch must go out while its clip is still set. The backend is held by reference, so
    // it has to outlive this object.
    flush();
    if (!m_clips.empty()) m_backend.setClipRect(nullptr);
}

void RenderContext::restore(const State& state)
{
    m_transform = state.transform;
    m_opacity = state.opacity;
    m_color = state.color;
}

void RenderContext::enterNode(const AffineTransform& nodeToParent, unsigned char opacity, Color3B color)
{
    m_transform = m_transform.concat(nodeToParent);
    // Opacity multiplies down the tree: 128 inside 128 gives 64.
    m_opacity = multiply(m_opacity, opacity);
    m_color = {multiply(m_color.r, color.r), multiply(m_color.g, color.g), multiply(m_color.b, color.b)};
}

void RenderContext::drawTexture(const Texture2D* texture, const Rect& textureRect, const Rect& quad, Color4B color, bool flipX, bool flipY,
                                bool rotated, BlendMode blend)
{
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;
    const float width = float(texture->getPixelsWide());
    const float height = float(texture->getPixelsHigh());
    // A rotated frame is stored turned a quarter clockwise: it covers rect.height x rect.width texels.
    const float texelsWide = rotated ? textureRect.size.height : textureRect.size.width;
    const float texelsHigh = rotated ? textureRect.size.width : textureRect.size.height;
    // Texels become fractions of the whole texture: a part at x 64, 32 wide, in a 256-wide texture
    // runs from 0.25 to 0.375.
    const float left = textureRect.minX() / width;
    const float right = (textureRect.minX() + texelsWide) / width;
    const float top = textureRect.minY() / height;
    const float bottom = (textureRect.minY() + texelsHigh) / height;

    // Picture corners, counter-clockwise from the bottom-left, in texture coordinates.
    Vec2 uv[4];
    // A clockwise quarter turn carries the picture's bottom-left to the stored top-left and its
    // bottom-right to the stored bottom-left, so corners 0 and 1 read from there.
    if (rotated)
        uv[0] = {left, top}, uv[1] = {left, bottom}, uv[2] = {right, bottom}, uv[3] = {right, top};
    else
        uv[0] = {left, bottom}, uv[1] = {right, bottom}, uv[2] = {right, top}, uv[3] = {left, top};
    // Flips swap texture corners after the turn is undone, so they mirror the upright picture, and
    // the quad's own corners keep their order.
    if (flipX) std::swap(uv[0], uv[1]), std::swap(uv[2], uv[3]);
    if (flipY) std::swap(uv[0], uv[3]), std::swap(uv[1], uv[2]);

    const Vec2 corners[4] = {
        {quad.minX(), quad.minY()}, {quad.maxX(), quad.minY()}, {quad.maxX(), quad.maxY()}, {quad.minX(), quad.maxY()}};
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {corners[i], uv[i], color};
    // Both triangles share the diagonal from 0 to 2. The SDL backend's software path looks for
    // this index pattern to draw quads as rectangle copies, so another order would lose that.
    static const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    appendTriangles(texture->getBackendTexture(), vertices, 4, kQuadIndices, 6, blend);
}

void RenderContext::drawSolidRect(const Rect& quad, Color4B color)
{
    const Vec2 corners[4] = {
        {quad.minX(), quad.minY()}, {quad.maxX(), quad.minY()}, {quad.maxX(), quad.maxY()}, {quad.minX(), quad.maxY()}};
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {corners[i], {}, color};
    static const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    appendTriangles(nullptr, vertices, 4, kQuadIndices, 6, BlendMode::Alpha);
}

void RenderContext::drawPoint(Vec2 point, float size, Color4B color)
{
    // A point never gets smaller than one unit: size 0.5 draws a 1 x 1 square centred on it.
    const float half = std::max(size, 1.0f) / 2;
    drawSolidRect({point.x - half, point.y - half, half * 2, half * 2}, color);
}

void RenderContext::drawTriangles(const Texture2D* texture, const std::vector<Vertex>& nodeSpaceVertices, const std::vector<int>& indices,
                                  BlendMode blend)
{
    appendTriangles(texture ? texture->getBackendTexture() : nullptr, nodeSpaceVertices.data(), int(nodeSpaceVertices.size()),
                    indices.data(), int(indices.size()), blend);
}

void RenderContext::appendTriangles(const BackendTexture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount, BlendMode blend)
{
    if (vertexCount <= 0 || indexCount <= 0) return;
    // Wholly transparent triangles change no pixel, but a renderer would still blend every one of
    // them (a full-screen picture faded out costs as much as one shown).
    const bool visible = std::any_of(vertices, vertices + vertexCount, [this](const Vertex& v) { return multiply(v.color.a, m_opacity) > 0; });
    if (!visible) return;
    // One backend call carries one texture and one blend, so a change of either sends the batch
    // first. The batch keeps only a pointer, so the texture must live until the flush.
    if (!m_indices.empty() && (texture != m_batchTexture || blend != m_batchBlend)) flush();
    m_batchTexture = texture;
    m_batchBlend = blend;

    // Callers number vertices from 0, so indices are shifted past those already queued: after one
    // quad, 0, 1, 2 become 4, 5, 6.
    const int base = int(m_vertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        m_vertices.push_back({m_transform.apply(v.position),
                              v.uv,
                              {multiply(v.color.r, m_color.r), multiply(v.color.g, m_color.g), multiply(v.color.b, m_color.b),
                               multiply(v.color.a, m_opacity)}});
    }
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] >= 0 && indices[i] < vertexCount) m_indices.push_back(base + indices[i]);
    }
}

void RenderContext::pushClip(const Rect& nodeSpaceRect)
{
    flush();
    Rect clip = m_transform.applyToRect(nodeSpaceRect);
    // Each stack entry is already cut by those below it, so intersecting with the top alone is
    // enough.
    if (!m_clips.empty()) clip = intersection(m_clips.back(), clip);
    m_clips.push_back(clip);
    // The pointer leads into m_clips, whose storage can move on a later push, so a backend may use
    // it only during the call.
    m_backend.setClipRect(&m_clips.back());
}

void RenderContext::popClip()
{
    // A pop without a matching push is ignored.
    if (m_clips.empty()) return;
    flush();
    m_clips.pop_back();
    m_backend.setClipRect(m_clips.empty() ? nullptr : &m_clips.back());
}

void RenderContext::flush()
{
    if (!m_indices.empty())
        m_backend.drawTriangles(m_batchTexture, m_vertices.data(), int(m_vertices.size()), m_indices.data(), int(m_indices.size()),
                                m_batchBlend);
    // Clearing keeps the vectors' capacity, so the next batch reuses the same storage.
    m_vertices.clear();
    m_indices.clear();
}

}   // namespace engine
