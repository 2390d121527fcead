#pragma once
#include "art/ArtCanvas.h"

namespace art {

// The chapter picture (800 x 480) of the chapter at `index` in campaign order (six an area): its
// area's sky, horizon and ground, and the landmark of its own place, standing tall at one side so
// that the title plate along the bottom of the carousel's frame never hides it.
Canvas chapterScene(int index);

// The home screen's backdrop: the outpost's road at dusk into the ruined town, a barricade at the
// bottom where the fire burns, and a calm middle for the buttons.
Canvas homeBackdrop();

// The world map's backdrop: the four areas seen from above along the campaign's route, each around
// its button's place (the outskirts bottom left, the city above them, the steelworks bottom right,
// the fortress top right).
Canvas worldMapBackdrop();

}   // namespace art
