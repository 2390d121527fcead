#pragma once
#include <string>

namespace engine {
class RenderBackend;
}

namespace desktop {

// Writes the canvas of the backend's last finished frame as a PNG. Logs one line and answers
// false when the backend keeps no pixels or the file cannot be written.
bool writeScreenshot(engine::RenderBackend& backend, const std::string& path);

}   // namespace desktop
