#include "Screenshot.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

namespace desktop {

bool writeScreenshot(engine::RenderBackend& backend, const std::string& path)
{
    engine::Image canvas;
    if (!backend.readCanvas(canvas) || canvas.empty()) {
        engine::log("cannot take the screenshot %s: the renderer keeps no pixels", path.c_str());
        return false;
    }
    // A picture that cannot be saved says so itself, with the path and the reason.
    return canvas.savePng(path);
}

}   // namespace desktop
