#pragma once
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

// A texture as the backend holds it (GPU or software pixels, or only a size for the null backend).
class BackendTexture {
public:
    virtual ~BackendTexture() = default;
};

// One vertex in design space (800 x 480, y up) with texture coordinates in [0, 1] and a colour
// that multiplies the texture (tint and opacity).
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4B color;
};

enum class BlendMode { Alpha, Additive };

// Where pixels go. The SDL backend draws into an 800 x 480 canvas (a window's target texture, or an
// offscreen software surface); the null backend draws nothing but keeps every texture's size.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual std::unique_ptr<BackendTexture> createTexture(const Image& image) = 0;
    virtual void beginFrame(Color4B clearColor) = 0;
    // texture null = solid colour. indices index into vertices, three per triangle.
    virtual void drawTriangles(const BackendTexture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                               BlendMode blend) = 0;
    virtual void setClipRect(const Rect* designRect) = 0;   // null clears the clip
    virtual void setCanvasPlace(const Rect&) {}             // where a window shows the canvas: pixels, y down
    virtual void endFrame() = 0;                            // presents the canvas (to the window, if any)
    // The canvas of the last finished frame; false when the backend keeps no pixels.
    virtual bool readCanvas(Image& out) = 0;
};

std::unique_ptr<RenderBackend> createNullBackend();

}   // namespace engine
