#pragma once
#include "art/ArtCanvas.h"

namespace art {

// The chapter picture (800 x 480) of the chapter at `index` in campaign order (six an area): its
// area's sky, horizon and ground, and the landmark of its own place, standing tall at one side so
// that the title plate along the bottom of the carousel's frame never hides it.
Canvas chapterScene(int index);

} // namespace art
