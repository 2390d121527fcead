/*
 * Adds two more screen loaders to the given library, doing nothing when it is null.
 */
#include "VqUpgradeShopLoaders.h"

#include "VqShopUi.h"
#include "VqUplevelUi.h"

void vqRegisterUpgradeShopLoaders(engine::NodeLoaderLibrary* library)
{
    if (!library) return;
    library->registerLoader("VqUplevelUi", VqUplevelUiLoader::loader());
    library->registerLoader("VqShopUi", VqShopUiLoader::loader());
}
