#pragma once

namespace engine {
class NodeLoaderLibrary;
}

// Registers the loaders of the screens laid over the fight (victory, defeat, pause) under their
// class names.
void vqRegisterBattleScreenLoaders(engine::NodeLoaderLibrary* library);
