// The screen's red edge is drawn as four strips around a clear middle: it must look exactly as
// the whole edge picture does, at any opacity.
#include <gtest/gtest.h>

#include "battle/fx/VqScreenEdge.h"
#include "data/VqResourcePaths.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/GameFixture.h"
#include "support/OffscreenCanvas.h"

namespace {

class BattleScreenEdgeTest : public GameFixture {
protected:
    BattleScreenEdgeTest()
    {
        // An opaque, plainly coloured layer lies behind the edge, so a half-transparent pixel
        // blends with a known colour and a wrong opacity shows in the captured bytes.
        engine::Scene* scene = engine::Scene::create();
        screen = engine::LayerColor::create({107, 143, 78, 255});
        scene->addChild(screen);
        runScene(scene);
    }

    // Takes the edge off again after the capture, so the next picture starts from the same bare
    // background. The image is returned by value, which keeps the first capture intact when the
    // canvas takes the second.
    engine::Image drawn(engine::Node* edge, const char* name)
    {
        screen->addChild(edge);
        canvas.capture(name);
        edge->removeFromParent();
        return canvas.image;
    }

    OffscreenCanvas canvas;
    engine::LayerColor* screen = nullptr;
};

TEST_F(BattleScreenEdgeTest, FourStripsDrawTheWholeEdgePicturePixelForPixel)
{
    for (const unsigned char opacity : {255, 140, 30}) {
        SCOPED_TRACE(int(opacity));
        engine::Sprite* whole = engine::Sprite::create(VqResourcePaths::kHurtEdge);
        ASSERT_NE(whole, nullptr);
        whole->setPosition(400, 240);
        whole->setOpacity(opacity);
        // The strips get an opacity but no position, as they have to find their own places.
        VqScreenEdge* strips = VqScreenEdge::create();
        ASSERT_NE(strips, nullptr);
        strips->setOpacity(opacity);
        const engine::Image expected = drawn(whole, "edge-whole"), actual = drawn(strips, "edge-strips");
        // Equal sizes come first because the loop below indexes both buffers by the length of one.
        ASSERT_EQ(actual.rgba.size(), expected.rgba.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < actual.rgba.size(); ++i) differing += actual.rgba[i] != expected.rgba[i];
        EXPECT_EQ(differing, 0u) << "the edge picture's red reaches past the strips, or a strip stands out of its place";
    }
}

}   // namespace
