#pragma once

namespace engine {
class NodeLoaderLibrary;
}

// Registers the loaders of the pre-game scene's screens read from layouts (the pre-game screen and
// its weapon tab) under their class names.
void vqRegisterPreGameLoaders(engine::NodeLoaderLibrary* library);
