#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Director.h"

// The picture of the running scene on the offscreen SDL backend, for tests that look at what a
// screen draws. Made inside a fixture (after the director is set up), it installs the backend.
// With OUTPOST_SCREENSHOTS set to a folder, every capture is also kept there as <name>.png for a
// look by eye.
class OffscreenCanvas {
public:
    OffscreenCanvas() { engine::Director::shared()->setRenderBackend(engine::createSdlOffscreenBackend()); }

    // Draws one frame and keeps its pixels.
    void capture(const std::string& name)
    {
        engine::Director::shared()->drawScene();
        ASSERT_TRUE(engine::Director::shared()->getRenderBackend().readCanvas(image));
        if (const char* folder = std::getenv("OUTPOST_SCREENSHOTS")) image.savePng(std::string(folder) + "/" + name + ".png");
    }

    // The pixel covering design point (x, y), y up.
    engine::Color4B at(float x, float y) const
    {
        const int column = int(x), row = image.height - 1 - int(y);
        const uint8_t* p = &image.rgba[(std::size_t(row) * image.width + column) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    engine::Image image;
};
