#pragma once
#include <cstdlib>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"

// Draws the running scene on the offscreen SDL backend and reads its pixels in design space.
// Resources are the render fixtures.
class RenderCanvasFixture : public HeadlessFixture {
protected:
    RenderCanvasFixture() : HeadlessFixture(OUTPOST_FIXTURES "/engine/render")
    {
        engine::Director::shared()->setRenderBackend(engine::createSdlOffscreenBackend());
        scene = engine::Scene::create();
        runScene(scene);
    }

    // Draws one frame and keeps its pixels.
    void capture()
    {
        drawFrame();
        ASSERT_TRUE(engine::Director::shared()->getRenderBackend().readCanvas(canvas));
    }

    // The pixel covering design point (x, y), y up.
    engine::Color4B at(float x, float y) const
    {
        const int column = int(x), row = canvas.height - 1 - int(y);
        const uint8_t* p = &canvas.rgba[(std::size_t(row) * canvas.width + column) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    static bool near(engine::Color4B actual, engine::Color4B expected, int tolerance = 8)
    {
        return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
               std::abs(actual.b - expected.b) <= tolerance;
    }

    static std::string text(engine::Color4B c)
    {
        return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
    }

    engine::Scene* scene = nullptr;
    engine::Image canvas;
};
