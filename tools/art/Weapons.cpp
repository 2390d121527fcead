#include "art/ArtJob.h"

namespace art {

bool drawWeapons(ArtJob&)
{
    return true;
}

} // namespace art
