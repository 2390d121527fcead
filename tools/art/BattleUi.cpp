#include "art/ArtJob.h"

namespace art {

bool drawBattleUi(ArtJob&)
{
    return true;
}

} // namespace art
