#include "art/ArtJob.h"

namespace art {

bool drawEffects(ArtJob&)
{
    return true;
}

} // namespace art
