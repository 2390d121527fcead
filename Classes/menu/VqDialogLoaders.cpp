/*
 * Ties each overlay dialog's class name to its loader, and does nothing when given no library.
 */
#include "menu/VqDialogLoaders.h"

#include "menu/VqMissionUi.h"
#include "menu/VqSetUpUi.h"
#include "menu/VqSignUi.h"

void vqRegisterDialogLoaders(engine::NodeLoaderLibrary* library)
{
    if (!library) return;
    library->registerLoader("VqSetUpUi", VqSetUpUiLoader::loader());
    library->registerLoader("VqSignUi", VqSignUiLoader::loader());
    library->registerLoader("VqMissionUi", VqMissionUiLoader::loader());
}
