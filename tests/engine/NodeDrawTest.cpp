/*
 * Draws small trees of nodes and checks the vertices that come out, with no graphics device
 * involved. The fixture gives the director a backend that copies vertices into the fixture's own
 * vector, then runs an empty scene; a test adds nodes, calls drawFrame() and reads the vector four
 * entries to a quad. Starting a frame empties the vector, so it describes the latest frame only.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Ptr.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"

using engine::Color3B;
using engine::Color4B;
using engine::LayerColor;
using engine::Ptr;
using engine::Vertex;

namespace {

// Keeps every vertex the director sends, in drawing order.
class VertexRecorder : public engine::RenderBackend {
public:
    // `out` is borrowed, so the vector has to outlive every frame drawn through this backend.
    explicit VertexRecorder(std::vector<Vertex>* out) : m_out(out) {}
    std::unique_ptr<engine::BackendTexture> createTexture(const engine::Image&) override
    {
        return std::make_unique<engine::BackendTexture>();
    }
    void beginFrame(Color4B) override { m_out->clear(); }
    // Indices are dropped, so a quad leaves its four corners and no repeats for its two triangles.
    void drawTriangles(const engine::BackendTexture*, const Vertex* vertices, int count, const int*, int, engine::BlendMode) override
    {
        m_out->insert(m_out->end(), vertices, vertices + count);
    }
    void setClipRect(const engine::Rect*) override {}
    void endFrame() override {}
    bool readCanvas(engine::Image&) override { return false; }

private:
    std::vector<Vertex>* m_out;
};

class NodeDraw : public HeadlessFixture {
protected:
    void SetUp() override
    {
        engine::Director::shared()->setRenderBackend(std::make_unique<VertexRecorder>(&vertices));
        scene = engine::Scene::create();
        runScene(scene);
    }
    // The colour of the n-th quad drawn.
    Color4B quadColor(std::size_t n) const { return vertices.at(n * 4).color; }

    std::vector<Vertex> vertices;
    Ptr<engine::Scene> scene;
};

TEST_F(NodeDraw, AColourLayerFillsItsRectangleWithoutDimmingItsChildren)
{
    LayerColor* backdrop = LayerColor::create(Color4B(10, 20, 30, 128), 200, 100);
    backdrop->setPosition(100, 50);
    scene->addChild(backdrop);
    LayerColor* panel = LayerColor::create(Color4B(255, 255, 255, 255), 20, 10);
    // Were the backdrop's alpha of 128 passed down, this opaque white panel would come out half
    // transparent.
    panel->setPosition(5, 5);
    backdrop->addChild(panel);
    drawFrame();

    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_EQ(quadColor(0), Color4B(10, 20, 30, 128));
    EXPECT_EQ(quadColor(1), Color4B(255, 255, 255, 255)) << "the backdrop's colour stays its own";
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    // A parent is drawn before its children, so the first four vertices are the backdrop's. Taking
    // their extremes makes the order of the corners irrelevant.
    for (std::size_t i = 0; i < 4; ++i) {
        minX = std::min(minX, vertices[i].position.x);
        maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y);
        maxY = std::max(maxY, vertices[i].position.y);
    }
    EXPECT_EQ(engine::Rect(minX, minY, maxX - minX, maxY - minY), engine::Rect(100, 50, 200, 100));
    EXPECT_EQ(vertices[4].position.x, 105);   // the panel in the backdrop's space
}

TEST_F(NodeDraw, OpacityAndTintOfPlainNodesMultiplyDownTheTree)
{
    engine::Node* group = engine::Node::create();
    // Unlike a colour layer, a plain node passes both values on: alpha becomes 255 * 128 / 255 =
    // 128, and green 255 * 0 / 255 = 0.
    group->setOpacity(128);
    group->setColor(Color3B(255, 0, 255));
    scene->addChild(group);
    group->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 10, 10));
    engine::Node* hidden = engine::Node::create();
    hidden->setVisible(false);
    hidden->addChild(LayerColor::create(Color4B(1, 2, 3, 255), 10, 10));
    scene->addChild(hidden);
    drawFrame();

    ASSERT_EQ(vertices.size(), 4u) << "a hidden node hides its children";
    EXPECT_EQ(quadColor(0), Color4B(255, 0, 255, 128));
}

}   // namespace
