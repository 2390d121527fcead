#pragma once
#include <memory>

#include "engine/render/RenderBackend.h"

struct SDL_Window;

namespace engine {

// SDL2 rendering into an 800 x 480 canvas with y flipped (design y up, canvas y down).
//   window:    the canvas is a render-target texture copied into its place in the window each
//              present (the director's canvas rectangle, dark bars around it); null when the
//              window has no usable renderer.
//   offscreen: an SDL software renderer on an RGBA surface; needs no video device.
// readCanvas gives the last finished frame in both cases.
std::unique_ptr<RenderBackend> createSdlWindowBackend(SDL_Window* window);
std::unique_ptr<RenderBackend> createSdlOffscreenBackend();

}   // namespace engine
