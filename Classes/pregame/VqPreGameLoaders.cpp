/*
 * Ties two screen class names to their loaders, so layouts can name them; a null library is
 * skipped.
 */
#include "pregame/VqPreGameLoaders.h"

#include "pregame/VqPreGameUI.h"
#include "pregame/VqWeaponUi.h"

void vqRegisterPreGameLoaders(engine::NodeLoaderLibrary* library)
{
    if (!library) return;
    library->registerLoader("VqPreGameUI", VqPreGameUILoader::loader());
    library->registerLoader("VqWeaponUi", VqWeaponUiLoader::loader());
}
