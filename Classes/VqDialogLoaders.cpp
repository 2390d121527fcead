/*
 * Adds three dialog loaders to the given library, each keyed by its class name; a null library is
 * ignored.
 */
#include "VqDialogLoaders.h"

#include "VqMissionUi.h"
#include "VqSetUpUi.h"
#include "VqSignUi.h"

void vqRegisterDialogLoaders(engine::NodeLoaderLibrary* library)
{
    if (!library) return;
    library->registerLoader("VqSetUpUi", VqSetUpUiLoader::loader());
    library->registerLoader("VqSignUi", VqSignUiLoader::loader());
    library->registerLoader("VqMissionUi", VqMissionUiLoader::loader());
}
