#pragma once

namespace engine {
class NodeLoaderLibrary;
}

// Registers the loaders of the upgrade panel and the shop under their class names.
void vqRegisterUpgradeShopLoaders(engine::NodeLoaderLibrary* library);
