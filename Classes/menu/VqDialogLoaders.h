#pragma once

namespace engine {
class NodeLoaderLibrary;
}

// Registers the loaders of the menu scene's overlay dialogs read from layouts (settings, sign-in,
// missions) under their class names.
void vqRegisterDialogLoaders(engine::NodeLoaderLibrary* library);
