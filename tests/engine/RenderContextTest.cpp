/*
 * Records what RenderContext sends to the backend, so that batching, vertex positions, colours and
 * texture coordinates can be checked without drawing a pixel. The fixture installs a recording
 * backend and makes two textures through it. A test then draws through a context and calls
 * flush(), after which the calls stand in the fixture's list in the order they were made.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RenderContext.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "support/HeadlessFixture.h"

using engine::BlendMode;
using engine::Color4B;
using engine::Vertex;

namespace {

// Keeps every backend call so that batches and their vertices can be read.
class CapturingBackend : public engine::RenderBackend {
public:
    // Holds copies of the vertices and indices, since the pointers passed to drawTriangles need
    // not stay valid after the call. The texture is kept only as an address to compare.
    struct Batch {
        const engine::BackendTexture* texture;
        BlendMode blend;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    std::unique_ptr<engine::BackendTexture> createTexture(const engine::Image&) override
    {
        // An empty object is enough: its address is what tells one texture from another.
        return std::make_unique<engine::BackendTexture>();
    }
    void beginFrame(Color4B) override {}
    void drawTriangles(const engine::BackendTexture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       BlendMode blend) override
    {
        batches->push_back({texture, blend, {vertices, vertices + vertexCount}, {indices, indices + indexCount}});
    }
    void setClipRect(const engine::Rect*) override {}
    void endFrame() override {}
    bool readCanvas(engine::Image&) override { return false; }

    // Belongs to the fixture, which can so read the list after the backend has been handed to the
    // Director. It must be set before the first draw, since drawTriangles uses it unchecked.
    std::vector<Batch>* batches = nullptr;
};

class RenderContextBatching : public HeadlessFixture {
protected:
    RenderContextBatching()
    {
        auto backend = std::make_unique<CapturingBackend>();
        backend->batches = &batches;
        capturing = backend.get();
        // Has to come before the textures are added, so that they are made by this backend and
        // carry its addresses.
        engine::Director::shared()->setRenderBackend(std::move(backend));
        engine::Image pixels;
        // The 8 x 4 size is the divisor for the texture coordinates tested below: 4 texels are
        // half the width but the full height.
        pixels.width = 8;
        pixels.height = 4;
        pixels.rgba.assign(8 * 4 * 4, 255);
        first = engine::TextureCache::shared().addImage("first", pixels);
        second = engine::TextureCache::shared().addImage("second", pixels);
    }

    std::vector<CapturingBackend::Batch> batches;
    CapturingBackend* capturing = nullptr;
    engine::Texture2D* first = nullptr;
    engine::Texture2D* second = nullptr;
};

TEST_F(RenderContextBatching, OneCallPerRunOfTextureAndBlend)
{
    struct Draw {
        char texture;   // 'a', 'b' or 's' (solid)
        BlendMode blend;
        unsigned char alpha = 255;
    };
    struct Case {
        const char* name;
        std::vector<Draw> draws;
        // One letter per call, not per draw: four draws a, a, b, a come out as "aba". A blend
        // change repeats the letter, as in "aa" for one alpha draw followed by two additive ones.
        std::string batches;   // the texture of each backend call in order
    };
    const std::vector<Case> cases = {
        {"same texture", {{'a', BlendMode::Alpha}, {'a', BlendMode::Alpha}, {'a', BlendMode::Alpha}}, "a"},
        {"texture changes", {{'a', BlendMode::Alpha}, {'a', BlendMode::Alpha}, {'b', BlendMode::Alpha}, {'a', BlendMode::Alpha}}, "aba"},
        {"blend changes", {{'a', BlendMode::Alpha}, {'a', BlendMode::Additive}, {'a', BlendMode::Additive}}, "aa"},
        {"solid colour between pictures", {{'a', BlendMode::Alpha}, {'s', BlendMode::Alpha}, {'a', BlendMode::Alpha}}, "asa"},
        // Wholly transparent draws change no pixel: they cost no call and split no batch.
        {"transparent picture between pictures", {{'a', BlendMode::Alpha}, {'b', BlendMode::Alpha, 0}, {'a', BlendMode::Alpha}}, "a"},
        {"transparent colour between pictures", {{'a', BlendMode::Alpha}, {'s', BlendMode::Alpha, 0}, {'a', BlendMode::Alpha}}, "a"},
        {"transparent additive picture", {{'a', BlendMode::Additive, 0}}, ""},
        {"faintest picture", {{'a', BlendMode::Alpha, 1}}, "a"},
    };
    for (const Case& c : cases) {
        // The backend keeps appending to the same list, so calls from the previous case would be
        // counted again.
        batches.clear();
        {
            engine::RenderContext context(engine::Director::shared()->getRenderBackend());
            for (const Draw& draw : c.draws) {
                if (draw.texture == 's')
                    context.drawSolidRect({0, 0, 4, 4}, Color4B(255, 0, 0, draw.alpha));
                else
                    context.drawTexture(draw.texture == 'a' ? first : second, {0, 0, 8, 4}, {0, 0, 8, 4},
                                        Color4B(255, 255, 255, draw.alpha), false, false, false, draw.blend);
            }
            // The last run has no later change of texture or blend to send it, so it is flushed
            // before the list is read.
            context.flush();
        }
        std::string seen;
        for (const auto& batch : batches) {
            // Whatever is neither of the two textures counts as solid, without assuming which
            // texture the context uses for plain colour.
            seen += batch.texture == first->getBackendTexture() ? 'a' : batch.texture == second->getBackendTexture() ? 'b' : 's';
            // A rectangle is two triangles, so its indices come in sixes even when several share a
            // batch.
            EXPECT_EQ(batch.indices.size() % 6, 0u) << c.name;
        }
        EXPECT_EQ(seen, c.batches) << c.name;
    }
}

TEST_F(RenderContextBatching, VerticesAreInDesignSpaceWithInheritedColour)
{
    {
        engine::RenderContext context(engine::Director::shared()->getRenderBackend());
        engine::AffineTransform moveAndDouble;
        moveAndDouble.a = moveAndDouble.d = 2;
        moveAndDouble.tx = 100;
        moveAndDouble.ty = 50;
        // From here a local point is doubled and then moved: (0, 0) lands on (100, 50) and (4, 4)
        // on (108, 58).
        context.enterNode(moveAndDouble, 128, engine::Color3B(255, 128, 0));
        const auto saved = context.save();
        // An identity transform, full opacity and white change nothing, so the vertices must still
        // carry what the outer node set.
        context.enterNode(engine::AffineTransform::identity(), 255, engine::Color3B(255, 255, 255));
        // The right half of the texture, mirrored.
        context.drawTexture(first, {4, 0, 4, 4}, {0, 0, 4, 4}, Color4B(255, 255, 255, 255), true);
        context.restore(saved);
        EXPECT_EQ(context.displayedOpacity(), 128);
        context.flush();
    }
    ASSERT_EQ(batches.size(), 1u);
    const std::vector<Vertex>& v = batches[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    // Counter-clockwise from the bottom-left corner.
    EXPECT_EQ(v[0].position, engine::Vec2(100, 50));
    EXPECT_EQ(v[2].position, engine::Vec2(108, 58));
    // Mirrored: the bottom-left corner shows the texture's right edge, bottom row.
    EXPECT_EQ(v[0].uv, engine::Vec2(1.0f, 1.0f));
    // The source spans texels 4 to 8 of 8, so u runs from 0.5 to 1, and mirroring gives the left
    // corners the 1. v grows downwards, so the bottom row has 1.
    EXPECT_EQ(v[1].uv, engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(v[2].uv, engine::Vec2(0.5f, 0.0f));
    // White times the node's tint gives the tint itself, and the node's opacity becomes the alpha.
    EXPECT_EQ(v[0].color, Color4B(255, 128, 0, 128));
}

TEST_F(RenderContextBatching, RotatedFrameReadsItsQuarterTurnedTexels)
{
    {
        engine::RenderContext context(engine::Director::shared()->getRenderBackend());
        // A 2 x 4 picture stored turned: it covers 4 x 2 texels at (0, 0).
        context.drawTexture(first, {0, 0, 2, 4}, {0, 0, 2, 4}, Color4B(255, 255, 255, 255), false, false, true);
        context.flush();
    }
    ASSERT_EQ(batches.size(), 1u);
    const std::vector<Vertex>& v = batches[0].vertices;
    // The turned block is 4 x 2 texels in an 8 x 4 texture, so its far edges are at u 4 / 8 and v
    // 2 / 4, both 0.5.
    EXPECT_EQ(v[0].uv, engine::Vec2(0.0f, 0.0f));   // picture bottom-left: texels' top-left
    EXPECT_EQ(v[1].uv, engine::Vec2(0.0f, 0.5f));   // picture bottom-right: texels' bottom-left
    EXPECT_EQ(v[2].uv, engine::Vec2(0.5f, 0.5f));   // picture top-right: texels' bottom-right
    // Picture top-left: texels' top-right.
    EXPECT_EQ(v[3].uv, engine::Vec2(0.5f, 0.0f));
}

}   // namespace
