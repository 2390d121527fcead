/*
 * Adds the three fight-overlay loaders to the given library, each keyed by a name string; a null
 * library is left alone.
 */
#include "battle/screens/VqBattleScreenLoaders.h"

#include "battle/screens/VqLoseUi.h"
#include "battle/screens/VqPauseUi.h"
#include "battle/screens/VqWinUi.h"

void vqRegisterBattleScreenLoaders(engine::NodeLoaderLibrary* library)
{
    if (!library) return;
    library->registerLoader("VqWinUi", VqWinUiLoader::loader());
    // VqLoseUi::getInstance passes this same string to vqReadScreen, so the two must stay equal.
    library->registerLoader("VqLoseUi", VqLoseUiLoader::loader());
    library->registerLoader("VqPauseUi", VqPauseUiLoader::loader());
}
