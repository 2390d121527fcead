/*
 * Adds two screen loaders to the given library by name, doing nothing when the library is null.
 */
#include "pregame/VqUpgradeShopLoaders.h"

#include "pregame/VqShopUi.h"
#include "pregame/VqUplevelUi.h"

void vqRegisterUpgradeShopLoaders(engine::NodeLoaderLibrary* library)
{
    if (!library) return;
    library->registerLoader("VqUplevelUi", VqUplevelUiLoader::loader());
    library->registerLoader("VqShopUi", VqShopUiLoader::loader());
}
