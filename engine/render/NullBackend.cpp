#include "engine/render/RenderBackend.h"

namespace engine {

namespace {

// Keeps nothing but the fact that a texture exists; its size lives in Texture2D.
class NullTexture : public BackendTexture {};

class NullBackend : public RenderBackend {
public:
    std::unique_ptr<BackendTexture> createTexture(const Image&) override { return std::make_unique<NullTexture>(); }
    void beginFrame(Color4B) override {}
    void drawTriangles(const BackendTexture*, const Vertex*, int, const int*, int, BlendMode) override {}
    void setClipRect(const Rect*) override {}
    void endFrame() override {}
    bool readCanvas(Image&) override { return false; }
};

}   // namespace

std::unique_ptr<RenderBackend> createNullBackend()
{
    return std::make_unique<NullBackend>();
}

}   // namespace engine
