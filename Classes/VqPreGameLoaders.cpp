/*
 * Adds two screen loaders to the given library, each keyed by its class name.
 */
#include "VqPreGameLoaders.h"

#include "VqPreGameUI.h"
#include "VqWeaponUi.h"

void vqRegisterPreGameLoaders(engine::NodeLoaderLibrary* library)
{
    if (!library) return;
    library->registerLoader("VqPreGameUI", VqPreGameUILoader::loader());
    library->registerLoader("VqWeaponUi", VqWeaponUiLoader::loader());
}
