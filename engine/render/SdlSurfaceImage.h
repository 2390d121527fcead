#pragma once
#include "engine/render/Image.h"

struct SDL_Surface;

namespace engine {

// Copies any SDL surface into RGBA pixels (for the renderers' own use; the surface stays the
// caller's). False when SDL cannot convert it.
bool imageFromSdlSurface(SDL_Surface* surface, Image& out);

}   // namespace engine
