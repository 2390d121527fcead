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
    if (!canvas.savePng(path)) {
        engine::log("cannot write the screenshot %s", path.c_str());
        return false;
    }
    return true;
}

} // namespace desktop
